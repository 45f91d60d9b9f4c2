/*
 * Approves vouchers and withdraws approvals, testing first whatever the kind of voucher calls for.
 * protocolOf() gives the kind's Protocol, whose stages firstFault() walks in order until one fault
 * is found; only when none is found is a row changed. The public functions each run in one
 * transaction and begin by taking the voucher with an exclusive lock, so the state they test is
 * the state they act on. The approval rows depend on the rule stored in AppSetDtlID, which
 * ruleDue() derives from the voucher's total. When the two no longer agree, approveVoucher() has
 * the rows made anew instead of approving.
 */
#include "books/vouchers/approval.h"

#include "books/records/cash_masters.h"
#include "books/records/voucher_views.h"
#include "books/vouchers/header.h"

namespace books {

namespace {

using enum Fault;
using Faults = std::vector<Fault>;

/// Faults that are looked for in turn: always, or only while the voucher as a whole is or is not approved.
struct Stage {
    Faults faults;
    // Compared with the header's Approved, not with a single row: with one of three rows approved
    // the voucher still counts as pending. Empty means that the stage applies in both states.
    std::optional<bool> whenApproved;
};
using Stages = std::vector<Stage>;

Stage always(Faults faults)
{
    return {std::move(faults), std::nullopt};
}

Stage whilePending(Faults faults)
{
    return {std::move(faults), false};
}

Stage onceApproved(Faults faults)
{
    return {std::move(faults), true};
}

/// What a kind of voucher is tested for. The order decides which of several faults is reported.
struct Protocol {
    Stages approving;
    Stages unapproving;
    // Tested as a single run by ImmediateApproval(), whatever the header's Approved says. It has
    // no RowChanged, since the row is read there and not handed in by a window.
    Faults immediately;
    /// Withdrawing an approval also stores what the window shows of the header: in the received and issued
    /// checks' editors and in the bank disbursement's. The others keep it on the screen for OK.
    bool storesHeaderOnUnapproval = false;
};

Protocol cashProtocol(bool pays, bool isBank)
{
    // Only the fault for a negative amount differs between the two uses: NegativeTotal when a
    // stored voucher is approved, NegativeCashTotal when it is approved at once. Disbursements are
    // also tested for an incomplete couple and a missing employee.
    const auto content = [&](Fault negative) {
        return pays ? Faults{MalformedNumber, negative,          NoLines,   CoupleIncomplete,
                             SplitIncomplete, DefaultCostCenter, NoEmployee}
                    : Faults{MalformedNumber, negative, NoLines, SplitIncomplete, DefaultCostCenter};
    };
    Faults immediately = content(NegativeCashTotal);
    immediately.insert(immediately.end(), {OutOfTurn, NotFullyAllocated});
    // None holds the place of a test that does not apply: a cash receipt is tested on withdrawal
    // for Allocated only, a bank disbursement for Settled, Allocated and Reconciled.
    return {{whilePending(content(NegativeTotal)), always({RowChanged, OutOfTurn}),
             whilePending({NotFullyAllocated})},
            {onceApproved({pays ? Settled : None, Allocated, isBank ? Reconciled : None}),
             always({OutOfTurn}), whilePending({NotFullyAllocated})},
            immediately,
            pays && isBank};
}

Protocol settlementProtocol()
{
    // A settlement is not tested for a negative total, and its withdrawal depends on nothing but
    // the turn.
    return {{whilePending({MalformedNumber, NoLines, SplitIncomplete, DefaultCostCenter}),
             always({RowChanged, OutOfTurn})},
            {always({OutOfTurn})},
            {MalformedNumber, NoLines, SplitIncomplete, DefaultCostCenter, OutOfTurn}};
}

/// The content of every check voucher is tested alike, between what the kind tests first and last.
Faults aroundChecks(Faults first, const Faults& last, Fault defaultCostCenter = DefaultCostCenter)
{
    // The order of insertion is the order of testing. With {MalformedNumber, NoLines} first and
    // {ChecksDiffer} last, ChecksDiffer is reported only if the numbers, the lines, the couple,
    // the splits, the cost center and the entities have passed.
    first.insert(first.end(), {CoupleIncomplete, SplitIncomplete, defaultCostCenter, CheckEntity});
    first.insert(first.end(), last.begin(), last.end());
    return first;
}

Protocol receivedChecksProtocol()
{
    // The lists for approving and for immediate approval differ in order as well as in the
    // negative fault: here NoLines comes before NegativeTotal, below it comes after
    // NegativeCashTotal. Merging them would change which fault is reported.
    return {{whilePending(
                 aroundChecks({MalformedNumber, NoLines, NegativeTotal}, {ChecksDiffer, NotFullyAllocated})),
             always({RowChanged, OutOfTurn})},
            {onceApproved({Allocated}), whilePending({NotFullyAllocated}), always({OutOfTurn, CheckMoved})},
            aroundChecks({MalformedNumber, NegativeCashTotal, NoLines},
                         {ChecksDiffer, OutOfTurn, NotFullyAllocated}),
            true};
}

Protocol takenUpChecksProtocol(bool isDeposit)
{
    // A deposit compares its checks by ChecksDifferAsEntered here but by ChecksDiffer in the
    // immediate run. Neither a deposit nor a cancellation is tested for NotFullyAllocated.
    return {{whilePending(aroundChecks({MalformedNumber, NegativeTotal, NoLines},
                                       {isDeposit ? ChecksDifferAsEntered : ChecksDiffer})),
             always({RowChanged, OutOfTurn})},
            {onceApproved({Allocated, CoupleReconciled, isDeposit ? AllocationNotReturnable : None}),
             always({isDeposit ? CheckRejected : None, OutOfTurn})},
            aroundChecks({MalformedNumber, NoLines, NegativeCashTotal}, {ChecksDiffer, OutOfTurn}),
            false};
}

Protocol issuedChecksProtocol()
{
    // NotFullyAllocated stands in the stages that always apply, so unlike in the cash kinds it is
    // looked for whether or not the voucher is approved, and after the turn.
    return {
        {whilePending(aroundChecks({MalformedNumber, NoLines, NoEmployee, NegativeTotal}, {ChecksDiffer})),
         always({RowChanged, OutOfTurn, NotFullyAllocated})},
        {onceApproved({Settled, Allocated}), always({OutOfTurn, NotFullyAllocated, CheckMoved})},
        aroundChecks({MalformedNumber, NegativeCashTotal, NoLines, NoEmployee},
                     {ChecksDiffer, OutOfTurn, NotFullyAllocated}),
        true};
}

Protocol singleEntryProtocol()
{
    // The single-entry form puts AmountOnDefaultCostCenter in place of DefaultCostCenter and adds
    // EntitiesOnBothSides. Its protocol leaves storesHeaderOnUnapproval false, so a withdrawal
    // does not store the window's header as receivedChecksProtocol() would.
    const auto content = [](Fault negative, const Faults& last) {
        return aroundChecks({MalformedNumber, NoLines, negative, EntitiesOnBothSides}, last,
                            AmountOnDefaultCostCenter);
    };
    return {{whilePending(content(NegativeTotal, {ReceiptUnbalanced, NotFullyAllocated})),
             always({RowChanged, OutOfTurn})},
            {onceApproved({Allocated}), always({CheckMoved, OutOfTurn})},
            content(NegativeCashTotal, {ReceiptUnbalanced, NotFullyAllocated, OutOfTurn})};
}

Protocol protocolOf(VoucherKind kind, bool singleEntry)
{
    using enum VoucherKind;
    switch (kind) {
    case CashReceipt: return cashProtocol(false, false);
    case CashDisbursement: return cashProtocol(true, false);
    case BankReceipt: return cashProtocol(false, true);
    case BankDisbursement: return cashProtocol(true, true);
    case ReceivedChecks: return singleEntry ? singleEntryProtocol() : receivedChecksProtocol();
    case Deposit: return takenUpChecksProtocol(true);
    case CancelledChecks: return takenUpChecksProtocol(false);
    case IssuedChecks: return issuedChecksProtocol();
    case Settlement: return settlementProtocol();
    }
    // Reached only by a value that no case names. A new kind needs a case above, or approving it
    // ends here.
    throw core::Error("The voucher is of no known kind.");
}

int ruleDue(db::Database& db, const CATRHdr& header)
{
    // A type that is not found does not fail here: an empty CATrType supplies the approval set.
    const QString set = db.find<CATrType>(header.TRType).value_or(CATrType{}).AppSetID;
    return approvalRuleForAmount(db, set, db.get<vSumCATRDtl>(header.SiteID, header.CATRSys).TAmount1);
}

std::optional<ApprovalRow> storedRow(db::Database& db, const VoucherKey& voucher, int approverNo)
{
    const std::vector<ApprovalRow> rows = approvalRows(db, approvalOf(voucher));
    const auto row = std::ranges::find(rows, approverNo, &ApprovalRow::ApproverNo);
    return row == rows.end() ? std::nullopt : std::optional(*row);
}

/// `isRowChanged` and `order` are what the two faults of the row come to when their turn comes.
Finding firstFault(db::Database& db, const CATRHdr& header, const Stages& stages, bool isRowChanged,
                   const Outcome& order)
{
    for (const Stage& stage : stages) {
        // An empty whenApproved falls back on the header's own value, so the comparison is equal
        // and the stage runs.
        if (stage.whenApproved.value_or(header.Approved) != header.Approved)
            continue;
        for (const Fault fault : stage.faults) {
            // These two faults concern the row and not the voucher's content, so they were settled
            // by the caller. They are reported only at their place in the list, after the faults
            // that stand before them; the refusal goes along to tell why the turn is wrong.
            if ((fault == RowChanged && isRowChanged) || (fault == OutOfTurn && !order))
                return {.fault = fault, .order = order.refusal};
            if (const Finding found = findFault(db, header, {fault}))
                return found;
        }
    }
    return {};
}

Finding approveAfter(db::Database& db, const CATRHdr& header, const Stages& stages, const ApprovalRow& shown,
                     const QString& login)
{
    const Document document = approvalOf(header);
    const auto own = approvalRowOf(db, document, login);
    // The row may have been made anew or given to someone else since the window read it. A login
    // without a row counts as changed too.
    const bool isChanged = !own || own->ApproverNo != shown.ApproverNo || own->GroupNo != shown.GroupNo;
    const Finding found = firstFault(db, header, stages, isChanged, checkApprovalOrder(db, document, shown));
    // A refusal at this point throws, so an empty Finding returned from here means that the row
    // has been approved.
    if (!found)
        approveRow(db, document, login).orThrow();
    return found;
}

} // namespace

void CACreate_CATRHdr_Approval(db::Database& db, const VoucherKey& voucher)
{
    db.transact([&] {
        const VoucherState state = voucherState(db, voucher, db::Lock::Exclusive);
        const CATRHdr& before = state.header;
        // The voucher's own period is passed for both, as no login takes part in making the rows.
        if (before.Approved || state.isUnderApproval || !mayApprovalChange(db, state, before.PeriodID))
            return;
        CATRHdr after = before;
        after.AppSetDtlID = ruleDue(db, before);
        // The rule must be stored before the rows are made; approveVoucher() compares it with
        // ruleDue() to see whether the rows still fit the total.
        db.update(before, after);
        createApprovalRows(db, approvalOf(voucher));
    });
}

void CATrHdr_CheckApproval(db::Database& db, const VoucherKey& voucher)
{
    db.transact([&] {
        // Called for its lock alone, so that no other approval changes the rows while Approved is
        // worked out from them.
        voucherState(db, voucher, db::Lock::Exclusive);
        recomputeApproved(db, approvalOf(voucher).kind, voucher.rows());
    });
}

bool mayApprovalChange(db::Database& db, const VoucherState& state, int currentPeriod)
{
    return !state.isApprovalLocked() && !isClosedForCash(db, state.header.PeriodID) &&
           !isClosedForCash(db, currentPeriod);
}

Finding approveVoucher(db::Database& db, const VoucherKey& voucher, const ApprovalRow& shown,
                       const VoucherApprover& approver)
{
    return db.transact([&]() -> Finding {
        const VoucherState state = voucherState(db, voucher, db::Lock::Exclusive);
        const CATRHdr& header = state.header;
        if (!mayApprovalChange(db, state, approver.currentPeriod))
            return {Locked};
        // Rows that could not follow the last change of the total must not approve it.
        if (!header.Approved && !state.isUnderApproval && header.AppSetDtlID != ruleDue(db, header)) {
            // For example, a total that has grown past the limit of its rule now needs other
            // approvers. The caller gets RowChanged because `shown` belongs to the rows just
            // replaced, and has to read them again.
            CACreate_CATRHdr_Approval(db, voucher);
            return {RowChanged};
        }
        return approveAfter(db, header, protocolOf(kindOf(header), approver.singleEntry).approving, shown,
                            approver.actor.login);
    });
}

Finding unapproveVoucher(db::Database& db, const VoucherKey& voucher, const ApprovalRow& shown,
                         const VoucherApprover& approver, const std::optional<HeaderOnScreen>& screen)
{
    return db.transact([&]() -> Finding {
        const VoucherState state = voucherState(db, voucher, db::Lock::Exclusive);
        const CATRHdr& header = state.header;
        if (!mayApprovalChange(db, state, approver.currentPeriod))
            return {Locked};
        // Looked up by number and not by login, because a supervisor may withdraw the approval of
        // another approver.
        const auto row = storedRow(db, voucher, shown.ApproverNo);
        if (!row)
            return {RowMissing};
        const bool isOwn = row->ApproverID.compare(approver.actor.login, Qt::CaseInsensitive) == 0;
        // RowChanged also covers a row whose approval has been withdrawn meanwhile, and a login
        // that is neither its approver nor a supervisor.
        if (!row->Approved || !(isOwn || approver.actor.isSupervisor))
            return {RowChanged};

        const Document document = approvalOf(voucher);
        const Protocol protocol = protocolOf(kindOf(header), approver.singleEntry);
        // false stands for RowChanged, because the row was compared just above and is taken as
        // stored, not as shown.
        const Finding found =
            firstFault(db, header, protocol.unapproving, false, checkUnapprovalOrder(db, document, *row));
        if (found)
            return found;
        // The header is stored only after every test has passed, so a refused withdrawal leaves
        // the window's changes unsaved. Without `screen` the stored header stays as it is.
        if (screen && protocol.storesHeaderOnUnapproval)
            changeUnapprovedVoucher(db, screen->asRead, screen->edited);
        unapproveRow(db, document, row->ApproverNo, approver.actor, header.TRNo).orThrow();
        return found;
    });
}

Finding ImmediateApproval(db::Database& db, const VoucherKey& voucher, const VoucherApprover& approver)
{
    return db.transact([&]() -> Finding {
        const VoucherState state = voucherState(db, voucher, db::Lock::Exclusive);
        if (!mayApprovalChange(db, state, approver.currentPeriod))
            return {Locked};
        const auto own = approvalRowOf(db, approvalOf(voucher), approver.actor.login);
        if (!own)
            return {RowMissing};
        const Faults faults = protocolOf(kindOf(state.header), approver.singleEntry).immediately;
        // The row just read serves as the one shown, so approveAfter() finds it unchanged and only
        // the content and the turn can stand in the way.
        return approveAfter(db, state.header, {always(faults)}, *own, approver.actor.login);
    });
}

} // namespace books
