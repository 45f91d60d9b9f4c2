/*
 * Cuts the built-in guide into topics and shows them in a window with the contents beside the
 * text. Opening the window highlights the topic whose patterns match the caller's window name;
 * from then on the highlighted row decides what the view shows.
 */
#include "suite/help.h"

#include "ui/list.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextBrowser>

namespace suite {
namespace {

bool opensFrom(const HelpTopic& topic, const QString& windowName)
{
    return std::ranges::any_of(topic.windows, [&](const QString& pattern) {
        // The pattern has to match the whole name, in any case: "TvGLcc*" matches TvGLcc07, while
        // "TKXSite" does not match TKXSites.
        return QRegularExpression::fromWildcard(pattern, Qt::CaseInsensitive).match(windowName).hasMatch();
    });
}

class TopicView : public QTextBrowser {
public:
    TopicView()
    {
        setAccessibleName("Help");
        setOpenLinks(false);
        setStyleSheet("QTextBrowser { background: white; border: 1px solid #d5dbe1; }");
        setMinimumSize(680, 540);
    }

    void showTopic(const HelpTopic& topic)
    {
        // Setting the text again would scroll the reader back to the top, so a topic already shown
        // is left alone. Topics are told apart by title, which must therefore be unique.
        if (std::exchange(shown_, topic.title) == topic.title)
            return;
        setMarkdown(topic.text);
        document()->setDocumentMargin(18);
        QTextCursor everything(document());
        // The spacing belongs to the text's blocks, which setMarkdown() replaces, so it is applied
        // anew for each topic.
        everything.select(QTextCursor::Document);
        QTextBlockFormat airy;
        airy.setLineHeight(125, QTextBlockFormat::ProportionalHeight);
        airy.setBottomMargin(6);
        everything.mergeBlockFormat(airy);
    }

private:
    QString shown_;
};

class HelpWindow : public ui::Window {
public:
    HelpWindow(ui::Host& host, const QString& windowName)
        : ui::Window(host, "Help", "Help"), topics_(helpTopics()),
          contents_(listOf<HelpTopic>([this] { return topics_; }))
    {
        start_ =
            std::ranges::find_if(topics_, [&](const auto& topic) { return opensFrom(topic, windowName); }) -
            topics_.begin();
        contents_.column("Contents", &HelpTopic::title, "@s26");
        contents_.height(10);
        helpButton().enabledWhen([] { return false; });
        setBody(ui::Row{contents_, custom([this] { return view_ = new TopicView; })});
        setButtons({}, closeButton("Close"));
    }

private:
    void opening() override
    {
        refresh();
        // Without a match, start_ equals the number of topics and the remainder is 0, the first
        // topic. With 12 topics, a match at index 4 moves down four rows.
        for (std::size_t i = 0; i < start_ % topics_.size(); ++i)
            contents_.highlightNext();
    }

    void readState() override
    {
        if (view_ && !contents_.isEmpty())
            view_->showTopic(*contents_.current());
    }

    const std::vector<HelpTopic> topics_;
    ui::List<HelpTopic>& contents_;
    TopicView* view_ = nullptr;
    std::size_t start_ = 0;
};

} // namespace

std::vector<HelpTopic> helpTopics()
{
    QFile guide(":/guide.md");
    if (!guide.open(QIODevice::ReadOnly | QIODevice::Text))
        throw core::Error("The user guide is missing.");
    const QRegularExpression windowsComment("<!-- windows:([^>]*)-->");
    std::vector<HelpTopic> topics;
    // The text before the first heading is dropped. Splitting takes the "## " away, so it is put
    // back below; "### " headings do not split.
    for (QString section : QString::fromUtf8(guide.readAll()).split("\n## ").mid(1)) {
        const QStringList windows =
            windowsComment.match(section).captured(1).simplified().split(' ', Qt::SkipEmptyParts);
        section.remove(windowsComment);
        topics.push_back({section.section('\n', 0, 0), "## " + section, windows});
    }
    return topics;
}

void showHelp(ui::Host& host, const QString& windowName)
{
    HelpWindow(host, windowName).run();
}

} // namespace suite
