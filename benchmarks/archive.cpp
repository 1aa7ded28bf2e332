// The archive file on a generated archive of 10,000 records: reading all
// entries for the list, loading one record, saving one, deleting the first.
#include "archive/model/archivefile.h"
#include "archive/model/archivelist.h"
#include "platform/programfolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace zp;

constexpr int kRecords = 10000;

QByteArray generatedArchive()
{
    QByteArray all;
    all.reserve(qsizetype(kRecords) * kArchiveRecordLength);
    for (int i = 0; i < kRecords; ++i) {
        ArchiveRecord r;
        r.setField(ArchiveField::Surname, QStringLiteral("Cognome%1").arg(i));
        r.setField(ArchiveField::GivenName, QStringLiteral("Nome%1").arg(i % 97));
        r.setField(ArchiveField::Town, QStringLiteral("Citta%1").arg(i % 13));
        r.setField(ArchiveField::HomePhone, QStringLiteral("06 %1").arg(i));
        r.setField(ArchiveField::Notes, QStringLiteral("riga uno\r\nriga due"));
        all += r.bytes();
    }
    return all;
}

struct Folder
{
    QTemporaryDir dir;
    QByteArray bytes = generatedArchive();
    Folder() { ProgramFolder::set(dir.path()); }
    void reset() const
    {
        QFile f(ArchiveFile::path());
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(bytes);
    }
};

Folder &folder()
{
    static Folder f;
    return f;
}

void BM_ReadListEntries(benchmark::State &state)
{
    folder().reset();
    for (auto _ : state) {
        QStringList l = readListEntries(ListKind::Default);
        sortListEntries(l);
        benchmark::DoNotOptimize(l);
    }
}
BENCHMARK(BM_ReadListEntries)->Unit(benchmark::kMillisecond);

void BM_LoadOneRecord(benchmark::State &state)
{
    folder().reset();
    for (auto _ : state) {
        ArchiveFile f;
        f.open();
        auto r = f.read(kRecords / 2);
        QStringList boxes;
        for (const auto &info : archiveFields())
            boxes << r->field(info.field);
        benchmark::DoNotOptimize(boxes);
    }
}
BENCHMARK(BM_LoadOneRecord)->Unit(benchmark::kMicrosecond);

void BM_SaveOneRecord(benchmark::State &state)
{
    folder().reset();
    ArchiveRecord r;
    for (const auto &info : archiveFields())
        r.setField(info.field, QStringLiteral("valore"));
    for (auto _ : state) {
        ArchiveFile f;
        f.open();
        benchmark::DoNotOptimize(f.write(kRecords / 2, r));
    }
}
BENCHMARK(BM_SaveOneRecord)->Unit(benchmark::kMicrosecond);

void BM_DeleteFirstRecord(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        folder().reset();
        state.ResumeTiming();
        benchmark::DoNotOptimize(ArchiveFile::removeRecord(1));
    }
}
BENCHMARK(BM_DeleteFirstRecord)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
