// A plugin another user of a shared program folder might plant: Qt would
// take it as the platform it starts on. The moment anything loads it, it
// leaves the marker file ZP_PLANTED_MARKER names, as hostile code would run.
#include <QObject>

#include <cstdio>
#include <cstdlib>

namespace {

[[gnu::constructor]] void leaveMarker()
{
    if (const char *marker = std::getenv("ZP_PLANTED_MARKER"))
        if (std::FILE *f = std::fopen(marker, "w"))
            std::fclose(f);
}

} // namespace

class PlantedPlugin : public QObject
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface.5.3" FILE "plantedplugin.json")
};

#include "plantedplugin.moc"
