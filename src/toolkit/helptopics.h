#pragma once
// Help topics: a title and paragraphs. The help window shows one at a time;
// the user guide prints every topic the program registered.
#include <QList>
#include <QString>
#include <QStringList>

namespace zp {

struct HelpTopic {
    QString title;
    QStringList paragraphs;
};

// The text the help window shows: paragraphs joined by an empty line
// (CR LF CR LF). A paragraph may carry its own single CR LF line breaks.
QString joinHelpParagraphs(const QStringList &paragraphs);

// The topics of the user guide, in the order they were registered; a title
// registered twice keeps its first paragraphs. A topic is made only when the
// topics are asked for, not when it is registered.
using HelpTopicMaker = HelpTopic (*)();
void registerHelpTopic(HelpTopicMaker make);
QList<HelpTopic> registeredHelpTopics();

// The program's overview, shown by the main window and by the tools'
// launcher alike: the shell gives it, the toolkit only hands it on. Empty
// until it is given.
void setOverviewHelpTopic(HelpTopicMaker make);
HelpTopic overviewHelpTopic();

} // namespace zp
