// Makes the statute file the law reader is built with (make package
// STATUTE=...) from D.P.R. 445/2000 as Normattiva exports it in Akoma Ntoso
// XML, which the user downloads:
//   zp_makestatute <export.xml> <statute.tsv>
// It says how many articles and paragraphs it wrote and which articles the
// law reader would still leave out, and writes nothing when the export
// cannot be read.
#include "law/akomantoso.h"
#include "law/statute.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "uso: zp_makestatute <esportazione.xml> <statute.tsv>\n");
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "zp_makestatute: %s non può essere letto: %s\n", argv[1],
                     in.errorString().toLocal8Bit().constData());
        return 1;
    }
    const zp::StatuteConversion made = zp::statuteFromAkomaNtoso(in.readAll());
    if (!made.error.isEmpty()) {
        std::fprintf(stderr, "zp_makestatute: %s: %s\n", argv[1], made.error.toLocal8Bit().constData());
        return 1;
    }
    QSaveFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly) || out.write(made.rows) != made.rows.size() || !out.commit()) {
        std::fprintf(stderr, "zp_makestatute: %s non può essere scritto: %s\n", argv[2],
                     out.errorString().toLocal8Bit().constData());
        return 1;
    }
    std::printf("%s: %d articoli, %d commi\n", argv[2], made.articles, made.paragraphs);
    // What the law reader would leave out of it, said now rather than found
    // in the program.
    QStringList problems;
    zp::parseStatuteRows(made.rows, &problems);
    for (const QString &problem : problems)
        std::printf("  %s\n", problem.toLocal8Bit().constData());
    return 0;
}
