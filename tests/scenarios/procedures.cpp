/*
 * Lists the ledger's window procedures as named calls and runs one of them on stored rows. call()
 * has Buffers copy rows from the database into the shared buffers, sets GLOBALREQUEST and then
 * invokes the procedure's lambda. The lambdas work out their arguments when they run, so
 * account(), type() and journal() read whatever was filled last. exportedProcedures() builds the
 * ledger's own table, and allProcedures() puts the masters and voucher editors before a copy of
 * it. Both tables are built at first use and then kept.
 */
#include "scenarios/procedures.h"

#include "books/records/accounts.h"
#include "books/records/balances.h"
#include "books/records/cash_flow.h"
#include "books/records/company.h"
#include "books/records/cost_centers.h"
#include "books/records/journal_types.h"
#include "books/records/journal_views.h"
#include "books/records/journals.h"
#include "books/records/rates.h"
#include "books/records/segments.h"
#include "books/records/statements.h"
#include "books/records/templates.h"
#include "books/records/vouchers.h"
#include "suite/calling.h"
#include "suite/masters/masters.h"
#include "vanto/accounts/exports.h"
#include "vanto/cashforms/vouchers.h"
#include "vanto/costcenters/allocation/exports.h"
#include "vanto/costcenters/exports.h"
#include "vanto/frame/exports.h"
#include "vanto/inquiry/exports.h"
#include "vanto/journals/entry/exports.h"
#include "vanto/journals/lines/exports.h"
#include "vanto/journals/templates/exports.h"
#include "vanto/journals/types/exports.h"
#include "vanto/periods/exports.h"
#include "vanto/reports/cash_flow/exports.h"
#include "vanto/reports/exports.h"
#include "vanto/setup/exports.h"

namespace scenarios {
namespace {

using namespace vanto;
using suite::buffer;
using suite::contextInForce;

// clang-format off
int account() { return buffer<GLCOA>().COAID; }
// Taken from the login and not from a buffer, so the chooser's picks make no difference here.
int period() { return contextInForce().login().CurrentPeriod; }
QString type() { return buffer<GLJournalType>().JournalType; }
GLTRHdr journal() { return buffer<GLTRHdr>(); }
// clang-format on

class Buffers {
public:
    explicit Buffers(const Chooser& choose) : choose_(choose) {}

    // The groups don't read one another's rows, but within a group a parent is loaded before the
    // children that are searched for by its key.
    void fill()
    {
        fillMasters();
        fillJournal();
        fillTemplate();
        fillStatement();
        // Each voucher kind has its own buffer, numbered by the kind: the editor made by
        // voucherEditor(1) reads buffer<CATRHdr>(1).
        for (int kind = 1; kind <= static_cast<int>(VoucherKind::Settlement); ++kind)
            load<CATRHdr>(db::is(&CATRHdr::DocType, docTypeOf(static_cast<VoucherKind>(kind))), kind);
    }

private:
    // Puts one row that meets `where` into buffer `number` of R and returns that buffer by
    // reference, so that callers can search for children by the row's key.
    template <class R>
    const R& load(const Sql& where = {}, int number = 0, const db::Table& table = R::table())
    {
        std::vector<R> rows;
        for (db::Cursor cursor = contextInForce().db().query(table, {where, {}, 40}); cursor.next();)
            cursor.read(table, &rows.emplace_back());
        // With no rows the chooser isn't asked, since a count of 0 leaves it no number to give;
        // the buffer is overwritten with an empty record, so nothing stays from an earlier call.
        // With 3 rows the answer is 0, 1 or 2 and serves as the index.
        return buffer<R>(number) = rows.empty() ? R{} : rows[choose_(static_cast<int>(rows.size()))];
    }

    // Loads the named types from left to right, all with the same condition. The order decides
    // which type gets which of the chooser's answers.
    template <class... R>
    void loadEach(const Sql& where = {})
    {
        (load<R>(where), ...);
    }

    void fillMasters()
    {
        loadEach<KXCurrency, KXSetup, GLCostCenterNames, GLCashFlow, GLCFGroup1, GLCFGroup2,
                 GLJournalToRecur>();
        // The inner load runs first, as it supplies the argument: an entity is picked, then the
        // company details stored under its EntityID.
        load<KXCompanyInfo>(Sql("ENTITYID = ?", load<KXEntity>().EntityID));
        // Passes over journal types whose numbering lies between NotChosen and Manual. type()
        // later hands the picked one to procedures such as GLGETNEWTRNO and TGLNUMBERING1.
        const Sql numbered = !db::between(&GLJournalType::Numbering, digitOf(NumberingMode::NotChosen),
                                          digitOf(NumberingMode::Manual));
        loadEach<GLJournalTypeUsers, GLNumbering>(
            Sql("JournalType = ?", load<GLJournalType>(numbered).JournalType));
        load<GLBatchUsers>(Sql("BatchID = ?", load<GLBatch>().BatchID));
        // Ten tables share one record type, so the number picks both the table to read and the
        // buffer to fill: segment 4 goes from GLSegment::table(4) to buffer 4.
        for (int segment = 1; segment <= 10; ++segment)
            load<GLSegment>({}, segment, GLSegment::table(segment));
        // Here the table stays the same and CC_No tells the groups apart.
        for (int group = 1; group <= 12; ++group)
            load<GLCostCenter>(Sql("CC_No = ?", group), group);

        // A reference to the buffer itself; loading KXCCTpl again before the next two loads would
        // change the template they go by.
        const KXCCTpl& costCenters = load<KXCCTpl>();
        load<KXCCTplDtl>(Sql("TemplateID = ? AND COAID = ?", costCenters.TemplateID, costCenters.COAID));
        // If the template names an account, the chooser decides whether to use it. With COAID 7,
        // an answer of 0 gives account 7 and an answer of 1 a pick from the accounts at large.
        // With COAID 0 the chooser isn't asked.
        load<GLCOA>(costCenters.COAID != 0 && choose_(2) == 0 ? Sql("COAID = ?", costCenters.COAID) : Sql());
        // account() reads the GLCOA buffer, so this has to follow the load above; any sooner, it
        // would search by the account of an earlier call.
        loadEach<GLCOACCDTL, VCCDTL, vGLCCAccountSummary>(Sql("COAID = ?", account()));
    }

    void fillJournal()
    {
        const GLTRHdr& header = load<GLTRHdr>();
        const Sql ofJournal("SiteID = ? AND GLTRSys = ?", header.SiteID, header.GLTRSys);
        // The line is picked first and its GLDetSys narrows the search, so the cost-center row
        // belongs to that very line and not just to the same journal.
        load<GLTRCCDtl>(ofJournal && Sql("GLDetSys = ?", load<GLTRDtl>(ofJournal).GLDetSys));
    }

    void fillTemplate()
    {
        const Sql ofTemplate("TemplateID = ?", load<GLTplHdr>().TemplateID);
        load<GLTplCC>(ofTemplate && Sql("LineNo = ?", load<GLTplDtl>(ofTemplate).LineNo));
        load<GLTplCCHdr>(ofTemplate);
        // Loaded without a condition, so this row need not belong to the template picked above.
        load<GLTplCCCopy>();
    }

    void fillStatement()
    {
        const Sql ofReport("ReportID = ?", load<GLRptList>().ReportID);
        load<GLRptListUsers>(ofReport);
        load<GLRptCC>(ofReport && Sql("ColID = ?", load<GLRptCols>(ofReport).ColID));
        // The report row is picked inside the shared condition, so it is picked once and both
        // detail buffers are searched by the same RowID.
        loadEach<GLRptRowDtl, GLRptRowTotalDtl>(ofReport &&
                                                Sql("RowID = ?", load<GLRptRows>(ofReport).RowID));
    }

    // Held by reference, so a Buffers must not outlive its chooser; call() uses a temporary that
    // is gone before its own parameter is.
    const Chooser& choose_;
};

Procedure voucherEditor(int kind, bool singleEntry = false)
{
    // Captures by value, since the procedure is kept in a static table long after voucherEditor()
    // has returned.
    const auto edit = [=](Context& context, Request request) {
        // Set to false as well as to true, so that a single-entry call doesn't carry over to the
        // next editor.
        context.login().ReceiveCheck = singleEntry;
        // A new voucher starts from an empty header; other requests get the stored one, read from
        // the buffer at the time of the call.
        return editVoucher(context, static_cast<VoucherKind>(kind), request,
                           request == Request::Insert ? CATRHdr{} : buffer<CATRHdr>(kind));
    };
    return {QString("Voucher editor %1").arg(kind), [edit] { suite::exportRecord(edit); }, true};
}

} // namespace

// clang-format off
#define CALL(name, ...) {#name, [] { name(__VA_ARGS__); }}
// As CALL, but with isForm set. The arguments stand inside the lambda, so they are worked out
// afresh at each call.
#define FORM(name, ...) {#name, [] { name(__VA_ARGS__); }, true}
// The context goes before the arguments, and __VA_OPT__ adds a comma only if there are some:
// MASTER(browseSites) calls suite::browseSites(contextInForce()), while MASTER(SELECTVIEWXRRATE,
// period()) passes the context and then the period.
#define MASTER(name, ...) {#name, [] { suite::name(contextInForce() __VA_OPT__(,) __VA_ARGS__); }}

const std::vector<Procedure>& exportedProcedures()
{
    static const std::vector<Procedure> all{
        CALL(FGLTABLENAMES), CALL(TGLSEGMENT01), CALL(TGLSEGMENT02), CALL(TGLSEGMENT03), CALL(TGLSEGMENT04),
        CALL(TGLSEGMENT05), CALL(TGLSEGMENT06), CALL(TGLSEGMENT07), CALL(TGLSEGMENT08), CALL(TGLSEGMENT09),
        CALL(TGLSEGMENT10), FORM(FSEGMENT01, "Segment", 4), FORM(FSEGMENT02, "Segment", 4),
        FORM(FSEGMENT03, "Segment", 4), FORM(FSEGMENT04, "Segment", 4), FORM(FSEGMENT05, "Segment", 4),
        FORM(FSEGMENT06, "Segment", 4), FORM(FSEGMENT07, "Segment", 4), FORM(FSEGMENT08, "Segment", 4),
        FORM(FSEGMENT09, "Segment", 4), FORM(FSEGMENT10, "Segment", 4), CALL(SELECTGLCOA),
        CALL(SELECTGLCOA_ID), CALL(SELECTGLCOA2), CALL(SELECTGLCOA5), CALL(SELECTGLCOA6),
        CALL(SELECTGLCOA7), CALL(SELECTGLCOA8), CALL(SELECTGLCOA9), CALL(SELECTGLCOA_KXENTITY, 1),
        CALL(SELECTGLCOA2_KXENTITY, 1), CALL(SELECTGLCOA_LOCATOR, 1), CALL(TGLCOA), FORM(FGLCOA),
        FORM(FGLCOA_LOOKUP), FORM(CHOOSE_COA_FORM),
        CALL(FGLCHIST, account(), "01.9999", buffer<GLCOA>().Code), CALL(BROWSECOAHISTORY, account()),
        FORM(FGLCOACC), CALL(BROWSEGLCOACC, account()), CALL(PRECOPYENT_GLCOA), CALL(PRECOPYCC_GLCOA),
        CALL(SELECTGLCASHFLOW),

        CALL(BROWSEKXCCTPL), FORM(FKXCCTPL), CALL(SELECTKXCCTPL), FORM(CHOOSE_CC_FORM3),
        FORM(FKXCCTPLDTL_ID), FORM(FKXCCTPLDTL_DESC), CALL(KXCCTPLDTL_CCID_LKU), CALL(GLTPLCC),
        FORM(CHOOSE_CC_FORM2), FORM(FGLTPLCC_ID), FORM(FGLTPLCC_DESC), CALL(GLTPLCC_CCID_LKU),
        CALL(GLTPLCC_NO_LKU), CALL(GLTPLCC_ID), CALL(TGLTPLCCHDR, account()), FORM(CHOOSE_GLTPLCCHDR_FORM),
        FORM(FGLTPLCCHDR_ID), FORM(FGLTPLCCHDR_DESC), CALL(GLTPLCCHDR_CCID_LKU), CALL(TGLCOPYCC),
        FORM(FGLTPLCCCOPY, 1), CALL(SELECTGLTEMPLATES),

        CALL(TGLCOSTCENTERNAMES), FORM(FGLCOSTCENTERNAMES), CALL(TGLCOSTCENTERID, 1), CALL(TVGLCC01),
        CALL(TVGLCC02), CALL(TVGLCC03), CALL(TVGLCC04), CALL(TVGLCC05), CALL(TVGLCC06), CALL(TVGLCC07),
        CALL(TVGLCC08), CALL(TVGLCC09), CALL(TVGLCC10), CALL(TVGLCC11), CALL(TVGLCC12),
        FORM(FVGLCC01, "Group"), FORM(FVGLCC02, "Group"), FORM(FVGLCC03, "Group"), FORM(FVGLCC04, "Group"),
        FORM(FVGLCC05, "Group"), FORM(FVGLCC06, "Group"), FORM(FVGLCC07, "Group"), FORM(FVGLCC08, "Group"),
        FORM(FVGLCC09, "Group"), FORM(FVGLCC10, "Group"), FORM(FVGLCC11, "Group"), FORM(FVGLCC12, "Group"),

        CALL(INIT, nullptr, nullptr), CALL(KILL), CALL(VANTOTRANSLATOR), CALL(CHANGEDEFAULT),

        CALL(TSUBLEDGER, account(), period()), CALL(VIEWGLTRCCDTL), CALL(TBALANCESUM), CALL(BROWSEJOURNAL),
        CALL(TJOURNALSUMMARY), CALL(TCCSUMMARY), CALL(TCCSUMMARYDTL, 0, period()),

        CALL(TJOURNALHDR), CALL(TBUDGETJOURNALHDR), CALL(TSYSTEMJOURNALHDR), FORM(FJOURNALHDR),
        FORM(FBUDGETJOURNALHDR), FORM(FSYSTEMJOURNALHDR),
        CALL(FGLREVMARK, journal().SiteID, journal().GLTRSys),
        CALL(FGLREV, journal().SiteID, journal().GLTRSys), CALL(CREATE_REVERSE), CALL(CHANGEJOURNALNO),
        CALL(CHANGELINEDESCRIPTION), CALL(GLGETNEWTRNO, type(), period()),

        FORM(FJOURNALDETAIL, 0, 0, 0), FORM(FJOURNALDTL, 0, 0), CALL(SELECTKXCURRENCY1),
        CALL(BROWSEGLTRCCDTL, 0, 0), FORM(CHOOSE_CC_FORM, 0, 0), FORM(FGLTRCCDTL_ID, 0, 0),
        FORM(FGLTRCCDTL_DESC, 0, 0), CALL(FSHOWALLCCID), CALL(GLTRCCDTL_CCNO_LKU), CALL(GLTRCCDTL_CCID_LKU),
        CALL(GLTRCCDTL_CCID_PRM, "1"),

        CALL(TGLTEMPLATES), CALL(TGLTPLHDR), FORM(FGLTEMPLATES), CALL(BROWSEGLTPLDTL),
        FORM(CHOOSE_JOURNALDTL_FORM2), FORM(FGLTPLDTL2), FORM(FGLTPLDTL), CALL(SELECTTPLGLCOA, 1),
        CALL(SELECTTPLGLCOA_ID), CALL(SELECTTPLGLCOA2), CALL(PRE_CREATEJOURNAL_TEMPLATE),
        CALL(SELECT_GLTEMPLATE), CALL(TJOURNALTORECUR), FORM(FGLJOURNALTORECUR), CALL(SELECTJOURNALTORECUR),
        CALL(CREATE_RECUR),

        CALL(TGLTYPE), CALL(TGLBUDGETTYPE), CALL(TGLSYSTEMTYPE), CALL(TGLTYPE_MASTER), FORM(FGLTYPE),
        FORM(FGLBUDGETTYPE), FORM(FGLSYSTEMTYPE), FORM(FSELECTGLTYPE, 1), FORM(FGLTYPEUSERS),
        CALL(PRECOPYGLTYPE, type()), CALL(PRECOPYGLBUDGETTYPE, type()), CALL(PRECOPYGLSYSTYPE, type()),
        CALL(TGLBATCH), FORM(FGLBATCH), FORM(FGLBATCHUSERS),
        CALL(PRECOPYGLBATCH, buffer<GLBatch>().BatchID), CALL(TGLNUMBERING), CALL(TGLNUMBERING1, type()),
        FORM(FGLNUMBERING, period()),

        CALL(TPOSTJOURNALS), CALL(TUNPOSTJOURNALS), CALL(TAPPROVAL), CALL(GL_EXCEPTIONLOG),
        CALL(BROWSEGL_KXEXCEPTIONLOG, 1), CALL(CREATE_CLOSEPERIOD), CALL(CREATE_TRANSFERBALANCE),
        CALL(CREATE_REOPENPERIOD), CALL(TRESETGLBALANCE), CALL(GL_YEARENDCLOSING), CALL(FUFX),
        CALL(GLUFXLIST),

        CALL(TGLCASHFLOW), FORM(FGLCASHFLOW), CALL(TGLCFGROUP1), FORM(FGLCFGROUP1), CALL(SELECTGLCFGROUP1),
        CALL(TGLCFGROUP2), FORM(FGLCFGROUP2), CALL(SELECTGLCFGROUP2),

        CALL(TGLRPTLIST), FORM(FGLRPTLIST), FORM(FGLRPTLISTUSERS), CALL(PRECOPYGLRPTLIST), CALL(TGLRPTCOLS),
        FORM(FGLRPTCOLS), CALL(PRECOPYGLRPTCOL), FORM(FGLRPTCCDTL), CALL(TGLRPTROWS), FORM(FGLRPTROWS),
        FORM(FROWDETAILS), FORM(FROWTOTALDETAILS), CALL(PRECOPYGLRPTROW),

        CALL(TKXCURRENCY), CALL(CURRENCIES), FORM(FKXCURRENCY), CALL(SELECTKXCURRENCY), CALL(BROWSEKXSETUP),
        CALL(UPDATEKXSETUP), CALL(SELECTKXXRATE), CALL(SELECTKXXRPERIOD),
        CALL(SELECTKXXRPERIOD2, journal().TRDate), CALL(SELECTVIEWCLOSINGXRRATE, journal().TRDate),
        CALL(SETCLOSINGRATE), CALL(SELECTKXENTITY), CALL(TKXENTITIES), CALL(TKXENTITY_CHOOSER),
        FORM(FKXENTITY), FORM(FKXENTITY2), CALL(FKXENTITY_COAID_LITE), CALL(FKXENTITY_CODE_LITE),
        FORM(CHOOSE_ENTITY_FORM), FORM(FKXCOMPANYINFO), CALL(TKXENTITIESSETUP, buffer<KXEntity>().EntityID),
    };
    return all;
}

const std::vector<Procedure>& allProcedures()
{
    static const std::vector<Procedure> all = [] {
        // TKXXRTYPE takes its request as an argument, so std::exchange hands over GLOBALREQUEST
        // and sets it back to None before the window runs.
        std::vector<Procedure> list{
            MASTER(browsePeriods), MASTER(browseExchangeRates), MASTER(browseApprovalSets), MASTER(browseSites),
            MASTER(browseCountries), MASTER(browseUsers), MASTER(editSettings), MASTER(SELECTKXAPPROVALSET),
            MASTER(TKXXRTYPE, std::exchange(suite::GLOBALREQUEST, Request::None)),
            MASTER(SELECTVIEWXRRATE, period()),
            voucherEditor(static_cast<int>(VoucherKind::ReceivedChecks), true),
        };
        // The same range as in fill(), so each of these editors finds the buffer of its kind
        // loaded.
        for (int kind = 1; kind <= static_cast<int>(VoucherKind::Settlement); ++kind)
            list.push_back(voucherEditor(kind));
        list.insert(list.end(), exportedProcedures().begin(), exportedProcedures().end());
        return list;
    }();
    return all;
}
// clang-format on

void call(const Procedure& procedure, Request request, const Chooser& choose)
{
    Buffers(choose).fill();
    // Set after the filling and right before the call, so that the procedure is the next to read
    // it.
    suite::GLOBALREQUEST = request;
    procedure.call();
}

} // namespace scenarios
