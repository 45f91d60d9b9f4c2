/*
 * Runs a window that copies from a fixed source to a chosen target, with the caller supplying the
 * targets, the copying and, optionally, the layout.
 */
#include "vanto/journals/types/copy_window.h"

namespace vanto {
namespace {

Item usualBody(Window& window, Field& choice, const Copying& copying)
{
    Fields fields{{copying.sourceLabel, window.display([&] { return copying.source; })},
                  {copying.targetLabel, choice}};
    if (copying.addFields)
        copying.addFields(window, fields);
    return fields;
}

} // namespace

Response runCopyWindow(Context& context, const Copying& copying)
{
    QString target;
    bool hasFailed = false;
    // An empty target never counts as the source, so an empty choice is left to the required rule.
    const auto isOntoItself = [&] { return !target.isEmpty() && target == copying.source; };

    Window window(context, copying.name, copying.title);
    Field& choice = window.dropList(target, copying.targets);
    choice.required([&] { return copying.needsTarget; }).onAccept([&] {
        if (isOntoItself())
            tell({"Cannot be copied onto itself"});
    });
    window.setBody(copying.arrange ? copying.arrange(window, choice, target)
                                   : usualBody(window, choice, copying));
    window.setButtons(
        {}, Row{window.okButton().enabledWhen([&] { return !isOntoItself(); }), window.cancelButton()});

    // The failure is caught inside the handler, so the window's response alone would not reveal
    // it; the flag turns that response into Cancelled for the caller.
    window.onOk([&] {
        if (!ui::guarded([&] { failingAs(FailureStyle::plain(), [&] { copying.copy(target); }); }))
            hasFailed = true;
    });
    const Response response = window.run();
    return hasFailed ? Response::Cancelled : response;
}

} // namespace vanto
