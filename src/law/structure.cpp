/*
 * Holds the chapter and section tables of the law and turns them into the texts of the structure
 * window: a row's caption and the outline behind it. An outline is put together by scanning the
 * section table for the chapter's number; when nothing matches, the chapter's own article range is
 * used instead. The two tables therefore have to agree on the chapter numbers. Both are constant,
 * so the functions can be called in any order.
 */
#include "law/structure.h"

#include <QStringList>

namespace zp {
namespace {

// The chapter is its number counted from 1, not an index into kChapters, and both ends of the
// article range are included.
struct Section {
    int chapter;
    const char *heading;
    const char *title;
    int first, last;
};

// The heading and title are read as one byte per character, so they have to stay plain ASCII; the
// caption is UTF-16.
struct Chapter {
    const char *heading;
    const char *title;
    const char16_t *caption;
    int first, last; // the range of a chapter without sections
};

// Kept in chapter order, since chapter n is read at index n - 1. The 0, 0 of chapters II to IV is
// never shown, because sections exist for them.
const Chapter kChapters[kChapterCount] = {
    {"CAPO I", "DEFINIZIONI E AMBITO DI APPLICAZIONE", u"CAPO I :  Definizioni e ambito di applicazione", 1, 5},
    {"CAPO II", "DOCUMENTAZIONE AMMINISTRATIVA", u"CAPO II :  Documentazione amministrativa", 0, 0},
    {"CAPO III", "SEMPLIFICAZIONE DELLA DOCUMENTAZIONE AMMINISTRATIVA",
     u"CAPO III :  Semplificazione della documentazione amministrativa", 0, 0},
    {"CAPO IV", "SISTEMA DI GESTIONE INFORMATICA DEI DOCUMENTI",
     u"CAPO IV :  Sistema di gestione informatica dei documenti", 0, 0},
    {"CAPO V", "CONTROLLI", u"CAPO V :  Controlli", 71, 72},
    {"CAPO VI", "SANZIONI", u"CAPO VI :  Sanzioni", 73, 76},
    {"CAPO VII", "DISPOSIZIONI FINALI", u"CAPO VII :  Disposizioni finali", 77, 78},
};

// Sections appear in an outline in the order they have here. Their ranges run on from 6 to 70
// without a gap, between chapter I, which ends at 5, and chapter V, which starts at 71.
const Section kSections[] = {
    {2, "SEZIONE I", "DOCUMENTI AMMINISTRATIVI E ATTI PUBBLICI", 6, 7},
    {2, "SEZIONE II", "DOCUMENTO INFORMATICO", 8, 13},
    {2, "SEZIONE III", "TRASMISSIONE DI DOCUMENTI", 14, 17},
    {2, "SEZIONE IV", "COPIE AUTENTICHE, AUTENTICAZIONE DI SOTTOSCRIZIONI", 18, 21},
    {2, "SEZIONE V", "FIRMA DIGITALE", 22, 29},
    {2, "SEZIONE VI", "LEGALIZZAZIONE DI FIRME E DI FOTOGRAFIE", 30, 34},
    {2, "SEZIONE VII", "DOCUMENTI DI RICONOSCIMENTO E DI IDENTITA'", 35, 36},
    {2, "SEZIONE VIII", "REGIME FISCALE", 37, 37},
    {3, "SEZIONE I", "ISTANZE E DICHIARAZIONI DA PRESENTARE ALLA PUBBLICA AMMINISTRAZIONE", 38, 39},
    {3, "SEZIONE II", "CERTIFICATI", 40, 42},
    {3, "SEZIONE III", "ACQUISIZIONE DIRETTA DI DOCUMENTI", 43, 44},
    {3, "SEZIONE IV", "ESIBIZIONE DI DOCUMENTO", 45, 45},
    {3, "SEZIONE V", "NORME IN MATERIA DI DICHIARAZIONI SOSTITUTIVE", 46, 49},
    {4, "SEZIONE I", "DISPOSIZIONI SULLA GESTIONE INFORMATICA DEI DOCUMENTI", 50, 57},
    {4, "SEZIONE II", "ACCESSO AI DOCUMENTI E ALLE INFORMAZIONI DEL SISTEMA", 58, 60},
    {4, "SEZIONE III", "TENUTA E CONSERVAZIONE DEL SISTEMA DI GESTIONE DEI DOCUMENTI", 61, 63},
    {4, "SEZIONE IV", "SISTEMA DI GESTIONE DEI FLUSSI DOCUMENTALI", 64, 66},
    {4, "SEZIONE V", "DISPOSIZIONI SUGLI ARCHIVI", 67, 69},
    {4, "SEZIONE VI", "ATTUAZIONE ED AGGIORNAMENTO DEI SISTEMI", 70, 70},
};

} // namespace

QString articleRange(int first, int last)
{
    if (first == last)
        return QStringLiteral("( ART. %1 )").arg(first);
    return QStringLiteral("( ARTT. DA %1 A %2 )").arg(first).arg(last);
}

QString chapterCaption(int chapter)
{
    if (chapter < 1 || chapter > kChapterCount)
        return QString();
    return QString::fromUtf16(kChapters[chapter - 1].caption);
}

QString chapterOutline(int chapter)
{
    // Keeps the index below within the table; chapter 0 or 8 gives an empty text.
    if (chapter < 1 || chapter > kChapterCount)
        return QString();
    const Chapter &c = kChapters[chapter - 1];
    QStringList lines = {QLatin1String(c.heading), QLatin1String(c.title), QString(10, u'*'), QString()};
    QStringList blocks;
    for (const Section &s : kSections)
        if (s.chapter == chapter)
            blocks.append(QLatin1String(s.heading) + QStringLiteral("\r\n") + QLatin1String(s.title)
                          + QStringLiteral("\r\n") + articleRange(s.first, s.last));
    // Chapter V has no sections and ends with "( ARTT. DA 71 A 72 )"; chapter II gets eight
    // blocks.
    if (blocks.isEmpty())
        lines.append(articleRange(c.first, c.last));
    else
        lines.append(blocks.join(QStringLiteral("\r\n\r\n")));
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace zp
