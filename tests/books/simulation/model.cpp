/*
 * Plays the ledger's rules over a few maps: journals by id, period status, beginnings by period
 * and the state of the forex runs. A journal is entered, approved and then posted; posted journals
 * make up the movements, and transfer adds these to a period's beginnings to get those of the
 * next. Actions check their conditions with require, some of them after a change has been made, so
 * a caller that wants to go on after Refused needs a copy to return to.
 */
#include "books/simulation/model.h"

namespace model {

namespace {

void require(bool condition)
{
    if (!condition)
        throw Refused{};
}

Amounts times(Amounts amounts, Decimal factor)
{
    for (Decimal& amount : amounts)
        amount = amount * factor;
    return amounts;
}

/// A figure that comes to 0 is the same as none.
void add(Figures& figures, const Holder& holder, const Amounts& amounts)
{
    // Indexing creates a missing holder with zeros, and the erase below removes it again if it
    // stays at zero. Maps can therefore be compared directly, and an empty one means that
    // everything cancelled out.
    for (std::size_t i = 0; i < amounts.size(); ++i)
        figures[holder][i] += amounts[i];
    if (figures[holder] == Amounts{})
        figures.erase(holder);
}

/// One entity owes the other what it took from it, and is owed what it gave.
void settle(Figures& figures, const QString& home, const QString& other, const Amounts& net)
{
    // If a journal of 01 debits an account of 02 by 100 and credits its own by 100, net is 100:
    // 02.2900 is credited and 01.1900 debited, and each entity balances by itself. The dollars
    // decide only when the rupiah are 0.
    const bool took = net[1] > 0 || (net[1] == 0 && net[2] > 0);
    add(figures, {other + (took ? ".2900" : ".1900"), {}}, times(net, -1));
    add(figures, {home + (took ? ".1900" : ".2900"), {}}, net);
}

void addJournal(Figures& figures, const Journal& journal)
{
    Figures nets;
    for (const Line& line : journal.lines) {
        add(figures, {line.account, {}}, line.amounts);
        for (const auto& [department, percent] : line.departments)
            add(figures, {line.account, department},
                times({line.amounts[0], line.amounts[1], line.amounts[2]}, Decimal(percent) / 100));
        if (!line.account.startsWith(journal.entity))
            add(nets, {line.account.left(2), {}}, {0, line.amounts[1], line.amounts[2]});
    }
    for (const auto& [other, net] : nets) {
        // Rupiah and dollars on opposite sides need different accounts. A net of 100 rupiah and -1
        // dollar puts the rupiah on 02.2900 and 01.1900, but the dollar on 02.1900 and 01.2900.
        if (net[1] == 0 || net[2] == 0 || net[1].isNegative() == net[2].isNegative()) {
            settle(figures, journal.entity, other.first, {net[1], net[1], net[2]});
        } else {
            settle(figures, journal.entity, other.first, {0, net[1], 0});
            settle(figures, journal.entity, other.first, {0, 0, net[2]});
        }
    }
}

bool isBalanced(const Journal& journal)
{
    // The first amount is left out because the lines may be in different currencies. A journal
    // without lines passes.
    Figures total;
    for (const Line& line : journal.lines)
        add(total, {}, {0, line.amounts[1], line.amounts[2]});
    return total.empty();
}

bool isRevalued(const QString& account)
{
    return account.endsWith(".1110") || account.endsWith(".1120") || account.endsWith(".2000");
}

bool startsEachYearAtZero(const QString& account)
{
    return account[3] == '4' || account[3] == '5' || account.endsWith(".3200");
}

} // namespace

Figures Ledger::movements(int period) const
{
    Figures figures;
    for (const auto& [id, journal] : journals) {
        if (journal.posted && journal.period == period)
            addJournal(figures, journal);
    }
    return figures;
}

std::vector<int> Ledger::journalsOf(int period) const
{
    std::vector<int> ids;
    for (const auto& [id, journal] : journals) {
        if (journal.period == period)
            ids.push_back(id);
    }
    return ids;
}

int Ledger::enter(Journal journal)
{
    require(isOpen(journal.period));
    journals[++lastId] = std::move(journal);
    return lastId;
}

Journal& Ledger::edit(int id)
{
    // Checking approval bars posted journals too, since post demands it and unapprove refuses a
    // posted one.
    Journal& journal = journals.at(id);
    require(isOpen(journal.period) && !journal.approved && !journal.isVoid);
    return journal;
}

void Ledger::remove(int id)
{
    require(isOpen(journals.at(id).period) && !journals.at(id).approved);
    journals.erase(id);
}

void Ledger::approve(int id)
{
    require(isBalanced(edit(id)));
    journals.at(id).approved = true;
}

void Ledger::unapprove(int id)
{
    Journal& journal = journals.at(id);
    require(isOpen(journal.period) && !journal.posted && journal.approved);
    journal.approved = false;
}

void Ledger::setPosted(Journal& journal, bool posted)
{
    journal.posted = posted;
    std::set<QString> touched{journal.entity};
    for (const Line& line : journal.lines)
        touched.insert(line.account.left(2));
    // Forex is computed from posted lines of its own and earlier periods, so a change makes that
    // period and later ones stale. A forex journal just posted leaves its own period current: in
    // period 12 it marks 13 onwards, while unposting it marks 12 as well.
    const int since = journal.period + (journal.forex && posted ? 1 : 0);
    for (auto& [key, stale] : staleForex)
        stale = stale || (key.first >= since && touched.contains(key.second));
}

void Ledger::post(int id)
{
    Journal& journal = journals.at(id);
    require(isOpen(journal.period) && journal.approved && !journal.posted);
    setPosted(journal, true);
}

void Ledger::unpost(int id)
{
    Journal& journal = journals.at(id);
    require(isOpen(journal.period) && journal.posted);
    setPosted(journal, false);
}

int Ledger::postAll(int period, const QString& lastEntity, bool posting, bool thenTransfer)
{
    int changed = 0;
    for (const int id : journalsOf(period)) {
        Journal& journal = journals.at(id);
        if (isOpen(period) && journal.approved && journal.posted != posting && journal.entity <= lastEntity) {
            setPosted(journal, posting);
            ++changed;
        }
    }
    if (changed > 0 && thenTransfer && isOpen(period + 1))
        transfer(period);
    return changed;
}

int Ledger::reverse(int id, int period)
{
    const Journal& source = journals.at(id);
    require(source.posted && isOpen(period));
    Journal reversal{.period = period, .entity = source.entity, .lines = source.lines, .reverses = id};
    for (Line& line : reversal.lines)
        line.amounts = times(line.amounts, -1);

    // A second reversal into the same period replaces the first under its old id, and is refused
    // if that one is posted. Void ones are passed over.
    for (auto& [earlierId, earlier] : journals) {
        if (earlier.reverses == id && earlier.period == period && !earlier.isVoid) {
            require(!earlier.posted);
            earlier = reversal;
            return earlierId;
        }
    }
    return enter(reversal);
}

void Ledger::transfer(int period)
{
    Figures carried;
    for (const Figures& figures : {beginnings[period], movements(period)}) {
        for (const auto& [holder, amounts] : figures) {
            // Once the year is closed, an account that starts at zero passes its balance to its
            // entity's .3100: -500 rupiah on 01.4900 becomes -500 on 01.3100. Its department
            // figures are dropped, being already part of the account's own.
            if (period != yearEnd || !yearClosed || !startsEachYearAtZero(holder.first))
                add(carried, holder, amounts);
            else if (holder.second.isEmpty())
                add(carried, {holder.first.left(2) + ".3100", {}}, {amounts[1], amounts[1], amounts[2]});
        }
    }
    // A transfer into a period that is no longer open is accepted only if it would change nothing.
    require(isOpen(period + 1) || carried == beginnings[period + 1]);
    beginnings[period + 1] = carried;
}

void Ledger::revalue(int period, double dollar, double euro)
{
    if (!isOpen(period)) {
        for (const QString& entity : entities)
            staleForex.insert({{period, entity}, false});
        return;
    }
    for (const int id : journalsOf(period)) {
        if (journals.at(id).forex) {
            // Unposting first is what marks later periods stale. The erase is direct because
            // remove refuses approved journals.
            if (journals.at(id).posted)
                unpost(id);
            journals.erase(id);
        }
    }

    Figures held;
    for (const auto& [id, journal] : journals) {
        for (const Line& line : journal.lines) {
            if (journal.posted && journal.period <= period && isRevalued(line.account))
                add(held, {line.account, line.currency}, line.amounts);
        }
    }
    std::map<QString, std::vector<Line>> lines;
    for (const auto& [holder, booked] : held) {
        const auto& [account, currency] = holder;
        // At a dollar rate of 8000, USD 100 booked as 1000000 rupiah and 100 dollars is worth
        // 800000, a gain of -200000 rupiah and 800000 / 8000 - 100 = 0 dollars. Holdings in IDR
        // keep their rupiah and can gain only dollars.
        const Decimal rupiah =
            currency == "IDR" ? booked[1] : booked[0].timesRate(currency == "USD" ? dollar : euro);
        const Amounts gain{0, rupiah - booked[1], rupiah.dividedByRate(dollar) - booked[2]};
        if (gain != Amounts{}) {
            lines[account.left(2)].push_back({account, currency, gain});
            lines[account.left(2)].push_back({account.left(2) + ".4900", currency, times(gain, -1)});
        }
    }
    for (const auto& [entity, ofEntity] : lines)
        post(enter({.period = period, .entity = entity, .lines = ofEntity, .approved = true, .forex = true}));
    // Has to come last, because the unposting above may have marked this very period as stale.
    for (const QString& entity : entities)
        staleForex[{period, entity}] = false;
}

void Ledger::close(int period, int newStatus)
{
    require(newStatus > status[period] && (period != yearEnd + 1 || yearClosed));
    if (isOpen(period)) {
        for (const int id : journalsOf(period))
            require(journals.at(id).posted || journals.at(id).isVoid);
        transfer(period);
    }
    status[period] = newStatus;
}

void Ledger::reopen(int period)
{
    // Status 2 cannot be undone, and the next period must be open, so closed periods reopen from
    // the latest backwards.
    require(status[period] == 1 && isOpen(period + 1));
    status[period] = 0;
}

void Ledger::reset(int period)
{
    require(isOpen(period));
    postAll(period, entities.back(), false, false);
    transfer(period - 1);
}

void Ledger::closeYear(int period)
{
    require(period == yearEnd && isOpen(period + 1));
    // Must be set before the transfer, which reads it to decide whether balances move to .3100.
    yearClosed = true;
    transfer(period);
}

} // namespace model
