/*
 * Shows message boxes and turns the refusal or exception that ends an action into one message.
 * tell() and ask() both go through showBox(), which translates the texts, runs the box modally and
 * answers with a button's position. guarded() is the outermost catch of an action: failures go to
 * the error manager in force, other refusals to tell().
 */
#include "ui/message.h"

#include "ui/look.h"
#include "ui/translator.h"
#include "ui/widgets/metrics.h"
#include "ui/widgets/window_stack.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTranslator>

namespace ui {
namespace {

ErrorManager ownErrorManager;
// Never null, since setErrorManager() puts ownErrorManager back when it gets null. It does not own
// a manager set from outside, which has to live as long as it is in force.
ErrorManager* errorManager = &ownErrorManager;

QString iconName(Icon icon)
{
    switch (icon) {
    case Icon::Information: return "information";
    case Icon::Exclamation: return "exclamation";
    case Icon::Stop: return "stop";
    case Icon::Question: return "question";
    case Icon::None: break;
    }
    return {};
}

/// The texts of its own that a message box shows, such as its "Show Details..." button, from the same table
/// as everything else.
class BoxTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (qstrcmp(context, "QMessageBox") != 0)
            return {};
        const QString english = QString::fromUtf8(source);
        const QString shown = translated(english);
        // A null string means "not found" to Qt, which then asks its other translators and at last
        // shows the source text. A text that the table leaves unchanged is therefore reported as
        // not found.
        return shown == english ? QString() : shown;
    }
};

void translateBoxTexts()
{
    // The application owns it, and one made after it gets one of its own.
    static QPointer<BoxTranslator> translator;
    if (!translator) {
        translator = new BoxTranslator(QCoreApplication::instance());
        QCoreApplication::installTranslator(translator);
    }
}

/// A box is as wide as its title as the title bar shows it, which the box itself does not see to.
void makeRoomForTitle(QMessageBox& box)
{
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        const int width = titleBarWidth(box.windowTitle()) - grid->contentsMargins().left() -
                          grid->contentsMargins().right();
        // The spacer gets a row of its own below the others and spans all columns, so it widens
        // the box without adding to one column alone. The margins lie outside the cells and were
        // taken off the width for that reason.
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(),
                      0, 1, grid->columnCount());
    }
}

/// Returns the position of the button pressed. Esc presses the last one.
int showBox(const Message& message, const QStringList& buttons, int byDefault)
{
    expectNoTransaction();
    translateBoxTexts();
    QMessageBox box(frontWidget());
    box.setWindowTitle(message.caption.isEmpty() ? QApplication::applicationDisplayName()
                                                 : translated(message.caption));
    box.setTextFormat(Qt::PlainText);
    // The table is asked for the text with its "|" still in it; only the translation has its bars
    // turned into line breaks.
    box.setText(translated(message.text).replace('|', '\n'));
    box.setDetailedText(message.detail);
    // The properties, like the buttons' object names below, keep the untranslated texts, so a box
    // can be recognised in any language.
    box.setProperty("caption", message.caption);
    box.setProperty("message", message.text);
    if (message.icon != Icon::None)
        box.setIconPixmap(icon(iconName(message.icon)).pixmap(QSize(36, 36), box.devicePixelRatio()));

    // There must be at least one button, and byDefault must be a position in the list: both are
    // used below without a check.
    QList<QPushButton*> added;
    for (const QString& text : buttons) {
        added << box.addButton(translated(text), QMessageBox::AcceptRole);
        added.back()->setObjectName(withoutAltKey(text));
    }
    box.setDefaultButton(added[byDefault]);
    box.setEscapeButton(added.back());
    makeRoomForTitle(box);
    box.exec();
    returnTo(box.parentWidget());
    const auto pressed = added.indexOf(box.clickedButton());
    // If the clicked button is none of those added, the position is -1 and the last button counts
    // as pressed.
    return static_cast<int>(pressed < 0 ? added.size() - 1 : pressed);
}

} // namespace

Message warning(const QString& text, Icon icon)
{
    return {text, "Warning", icon};
}

Message information(const QString& text)
{
    return {text, "Information", Icon::Information};
}

void tell(const Message& message)
{
    showBox(message, {"OK"}, 0);
}

bool ask(const Message& question, Answer byDefault)
{
    // Yes is at position 0 and No at 1. As No stands last, closing the box with Esc answers false,
    // whatever the default is.
    return showBox(question, {"&Yes", "&No"}, byDefault == Answer::Yes ? 0 : 1) == 0;
}

Message FailureStyle::messageFor(const core::Error& error) const
{
    // Prefix and sentence are joined before tell() translates them, so the table has to know them
    // as one text or match them by a pattern.
    return {prefix + error.message(), caption, icon, error.detail()};
}

void setErrorManager(ErrorManager* manager)
{
    errorManager = manager ? manager : &ownErrorManager;
}

bool guarded(const std::function<void()>& action)
{
    Refusal ending;
    try {
        // A core::Error leaves here as a Refusal in the "File Error" style. One that an inner
        // failingAs() has already turned into a Refusal passes unchanged and keeps its own style.
        failingAs(FailureStyle::fileError(), action);
        return true;
    } catch (const Refusal& refusal) {
        ending = refusal;
    } catch (const std::exception& error) {
        ending = {Message{"The action failed unexpectedly.|" + QString::fromUtf8(error.what()), "Error",
                          Icon::Stop},
                  true};
    }
    // A failure must carry a message, as it is read here unchecked. A refusal without one ends the
    // action silently.
    if (ending.isFailure)
        errorManager->report(*ending.message);
    else if (ending.message)
        tell(*ending.message);
    return false;
}

} // namespace ui
