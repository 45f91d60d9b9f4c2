#pragma once

#include "books/records/voucher_views.h"
#include "vanto/cashforms/voucher_form.h"

namespace vanto {

/// A line as the editor lists it.
struct ListedVoucherLine : CATRDtl {
    QString Code;
    /// The contra list's.
    QString Description;

    static const db::Table& table();
};

/// The editor of every voucher that has a free list of lines: five kinds of cash and bank voucher, and four
/// of check voucher.
class VoucherEditor : public VoucherForm {
public:
    VoucherEditor(Context& context, const EditorKind& editor, Request request, const CATRHdr& header);

private:
    // voucher_editor.cpp
    ui::Pane& generalTab();
    ui::Pane& remarkTab();
    ui::Pane& governedTab(const QString& title, Item content);
    void addColumns();
    Item lineEdits();
    Item lineButtons();
    Action& lineTool(const char* text, const QString& right, Rule rule, ui::Handler handler);
    Action& costCenterTool();
    Action& paymentsTool();
    Item totals();
    void opening() override;
    void readState() override;
    bool areLinesUsable() const;
    std::optional<CATRDtl> editLine(Request request, CATRDtl line);
    void pointAtLine(int number) override;
    void browseChecks();

    // voucher_advances.cpp
    void addAdvanceFields(Fields& left, Fields& right);
    void readAdvance();
    void followAdvanceLines(bool asksForEmployee = true);
    void acceptEmployee();
    void acceptAdvance();
    bool isHeaderComplete() const;
    void headerChanged() override;
    void checkRequiredFields() override;

    Picture amount_;
    List<ListedVoucherLine>& lines_;
    vSumCATRDtl totals_;

    // Of the highlighted line
    QString relationship_;
    bool hasCostCenters_ = false;
    bool paysInvoices_ = false;

    QString employeeName_;
    /// The one that is being settled.
    std::optional<vCAAdvance_To_Settle> advance_;
};

} // namespace vanto
