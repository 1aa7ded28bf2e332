#include "platform/italian.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace zp {
namespace {

// The texts Qt's Italian translation leaves in English: the type that file
// dialogs show for a folder or a drive.
class GapTranslator : public QTranslator
{
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "QAbstractFileIconProvider") != 0)
            return QString();
        if (qstrcmp(sourceText, "Folder") == 0)
            return QStringLiteral("Cartella");
        if (qstrcmp(sourceText, "Drive") == 0)
            return QStringLiteral("Unità");
        return QString();
    }
};

} // namespace

bool useItalian(QCoreApplication &app)
{
    const QLocale italian(QLocale::Italian, QLocale::Italy);
    QLocale::setDefault(italian);
    auto *translator = new QTranslator(&app);
    const bool loaded = translator->load(italian, QStringLiteral("qtbase"), QStringLiteral("_"),
                                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        && QCoreApplication::installTranslator(translator);
    if (!loaded)
        delete translator;
    // Installed last, so asked first; it answers only for its own few texts.
    static QPointer<QTranslator> gaps;
    if (!gaps) {
        gaps = new GapTranslator(&app);
        QCoreApplication::installTranslator(gaps);
    }
    return loaded;
}

} // namespace zp
