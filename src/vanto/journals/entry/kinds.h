#pragma once

#include "books/journals/gate.h"
#include "vanto/frame/frame.h"
#include "vanto/journals/entry/line_list.h"

// What tells general, budget and system journals apart in their list and their form.

namespace vanto {

struct JournalListStyle {
    QString name;
    QString title;
    QString rights;
    QString voucherId;
    QString voucherTitle;
    /// Journals are entered, deleted, approved, voided and renumbered here, by the users of their batch and
    /// their type.
    bool isKeptByUsers = false;
    bool posts = false;
    /// It reverses journals, and creates them from templates and recurring definitions.
    bool generates = false;
};

struct JournalFormStyle {
    QString name;
    QString title;
    QString rights;
    /// A further condition on the types that a new journal may choose from.
    QString types;
    /// The setting that keeps the form open for the next journal; empty when there is none.
    QString quickEntry;
    QString historyKey = "Ctrl+'";
    /// Ends the two messages that follow a change of the date.
    QString fullStop;
    /// How a failure to make the approval rows is shown.
    FailureStyle approvalFailure = FailureStyle::plain();
    /// The rate period and the standard rate can be typed.
    bool typesRates = false;
    /// A template's id stands before its amount. Accepting the id expands the template with the amount
    /// that stands in its field then.
    bool templateIdFirst = false;
    bool savesLayouts = false;
    /// The general form keeps the second currency's totals under one currency; the others show one tab.
    OneCurrency oneCurrency = OneCurrency::HidesSecondTotals;
};

struct JournalStyle {
    JournalKind kind;
    /// A condition on GLJournalType.
    QString types;
    JournalListStyle list;
    JournalFormStyle form;
};

const JournalStyle& styleOf(JournalKind kind);

/// The types that meet the condition and have the login among their users, shown by their descriptions.
Choices journalTypesOf(Context& context, const Sql& condition);

} // namespace vanto
