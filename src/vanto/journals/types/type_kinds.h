#pragma once

#include "books/records/journal_types.h"
#include "vanto/journals/types/user_list.h"

namespace vanto {

/// What tells the windows of general, system and budget journal types apart.
struct TypeKind {
    bool isSystem;
    bool isBudget;
    /// The SystemType of a new type.
    const char* module;

    const char* listName;
    const char* listTitle;
    const char* formName;
    /// What the form's title begins with.
    const char* formTitle;
    const char* copyName;
    const char* copyTitle;
    const char* reportId;
    const char* reportTitle;

    /// In the window of all kinds: its tab, and what ends the names of that tab's rights.
    const char* tabTitle;
    const char* rightSuffix;

    bool isGeneral() const { return !isSystem && !isBudget; }
    /// The types that have exactly this kind's two flags.
    Sql flagged() const;
    /// The types of its own list and report, which for system types do not ask about the budget flag.
    Sql listed() const;
};

extern const TypeKind generalTypes;
extern const TypeKind systemTypes;
extern const TypeKind budgetTypes;

inline constexpr UserList<GLJournalTypeUsers> typeUsers{&GLJournalTypeUsers::JournalType, "fGLTypeUsers",
                                                        "GL Journal Type Users"};

const Choices& numberingModes();
/// The values of SystemType.
const Choices& systemModules();

} // namespace vanto
