#include "schema.h"

#include <QHash>

namespace dovrin::schema {

const Field *Table::field(const QString &n) const
{
    for (const Field &f : fields)
        if (n.compare(QLatin1String(f.name), Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

const Table *FileDef::table(const QString &n) const
{
    for (const Table &t : tables)
        if (n.compare(QLatin1String(t.name), Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

std::vector<const FileDef *> referenceFiles()
{
    return {&officialsFile(), &historyFile(), &programsFile(), &megaFile(), &optionsFile(), &ownCatalogueFile(),
            &pathsFile(), &stickerFile(), &catalogueFile(), &ownerFile(), &raceFile()};
}

namespace {
QHash<QString, Filler> &fillers()
{
    static QHash<QString, Filler> map;
    return map;
}
} // namespace

void setFiller(const char *fileName, Filler fill) { fillers().insert(QString::fromLatin1(fileName).toLower(), fill); }

Filler filler(const QString &fileName) { return fillers().value(fileName.toLower(), nullptr); }

} // namespace dovrin::schema
