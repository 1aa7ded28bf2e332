/*
 * Holds the makers of help topics in function-local statics, built on first use, so registering
 * works even during static initialisation. Topics are made anew at every request.
 */
#include "toolkit/helptopics.h"

#include <algorithm>

namespace zp {
namespace {

QList<HelpTopicMaker> &topics()
{
    static QList<HelpTopicMaker> t;
    return t;
}

HelpTopicMaker &overviewMaker()
{
    static HelpTopicMaker make = nullptr;
    return make;
}

} // namespace

QString joinHelpParagraphs(const QStringList &paragraphs)
{
    return paragraphs.join(QStringLiteral("\r\n\r\n"));
}

void registerHelpTopic(HelpTopicMaker make)
{
    if (!topics().contains(make))
        topics().append(make);
}

QList<HelpTopic> registeredHelpTopics()
{
    QList<HelpTopic> made;
    for (HelpTopicMaker make : topics()) {
        // Made before the duplicate check, because the title exists only then; registration can
        // compare nothing but the maker's address.
        HelpTopic topic = make();
        const bool seen =
            std::any_of(made.cbegin(), made.cend(), [&](const HelpTopic &t) { return t.title == topic.title; });
        if (!seen)
            made.append(std::move(topic));
    }
    return made;
}

void setOverviewHelpTopic(HelpTopicMaker make)
{
    overviewMaker() = make;
}

HelpTopic overviewHelpTopic()
{
    return overviewMaker() ? overviewMaker()() : HelpTopic();
}

} // namespace zp
