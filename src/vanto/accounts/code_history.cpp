/*
 * Asks for the reason of an account code change and lists the changes recorded for an account.
 * Both asking functions fill a GLCOAHist and pass it to askReason(), which lets the reason be
 * typed into that same record; they differ in whether OK also stores it.
 */
#include "vanto/accounts/code_history.h"

#include "books/accounts/chart.h"

namespace vanto {
namespace {

// The entry fields work on change itself, so it must outlive the window. Without onOk nothing is
// stored here.
Response askReason(Context& context, GLCOAHist& change, ui::Handler onOk = {})
{
    Dialog window(context, "fGLCHist", "Account History");
    window.widthsFrom(change);
    window.setBody(Fields{
        {"Old account code :", window.entry(change.OldCode).readOnly()},
        {"New account code :", window.entry(change.NewCode).readOnly()},
        {"Reason of change:", window.entry(change.Reason).required()},
    });
    window.setButtons({}, window.okButton());
    window.onOk(std::move(onOk));
    return window.run();
}

} // namespace

std::optional<GLCOAHist> askCodeChange(Context& context, int coaid, const QString& newCode,
                                       const QString& oldCode)
{
    // The record takes the old code before the new one, the reverse of the parameters.
    GLCOAHist change{coaid, 0, context.login().CurrentLogin, oldCode, newCode};
    return askReason(context, change) == Response::Completed ? std::optional(change) : std::nullopt;
}

Response recordCodeChange(Context& context, int coaid, const QString& newCode, const QString& oldCode)
{
    GLCOAHist change{coaid, 0, context.login().CurrentLogin, oldCode, newCode};
    return askReason(context, change, [&] { addCodeChange(context.db(), change); });
}

std::optional<GLCOAHist> browseCodeHistory(Context& context, int coaid, Request request)
{
    Browse<GLCOAHist> window(context, "BrowseCOAHistory", "Account Histories", request);
    List<GLCOAHist>& list = window.rows();
    list.column("Nom", &GLCOAHist::Nom, "@n-14");
    list.column("LoginID", &GLCOAHist::LoginID);
    list.column("OldCode", &GLCOAHist::OldCode, "@s100");
    list.column("NewCode", &GLCOAHist::NewCode, "@s100");
    list.column("Reason", &GLCOAHist::Reason);
    list.height(10).where(db::is(&GLCOAHist::COAID, coaid));
    window.setBody(list);
    // Disabled even when the request is to select: the entries are only there to be read.
    window.selectButton().enabledWhen([] { return false; });
    window.setButtons({}, window.exitButton().text("&OK").byDefault());
    return window.run();
}

} // namespace vanto
