#pragma once

#include "ui/host.h"

namespace suite {

/// A "## " section of docs/guide.md, which is compiled into the program.
struct HelpTopic {
    QString title;
    /// Markdown, beginning with the heading.
    QString text;
    /// The windows that open it, named in a comment under the heading: <!-- windows: TKXSite fKXSite TvGLcc*
    /// -->
    QStringList windows;
};

std::vector<HelpTopic> helpTopics();

/// Opens the user guide at the window's topic, or at its beginning when it has none.
void showHelp(ui::Host& host, const QString& windowName);

} // namespace suite
