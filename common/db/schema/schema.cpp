/*
 * Looks up tables and fields by name without regard to case, lists the reference files, and picks
 * the code that fills the two event catalogues.
 */
#include "common/db/schema/schema.h"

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
    // meetingFile() is not in this list, so it must be asked for by itself.
    return {&officialsFile(), &historyFile(), &programsFile(),  &megaFile(),  &optionsFile(), &ownCatalogueFile(),
            &pathsFile(),     &stickerFile(), &catalogueFile(), &ownerFile(), &raceFile()};
}

Filler filler(const QString &fileName)
{
    if (fileName.compare(QLatin1String(catalogueFile().fileName), Qt::CaseInsensitive) == 0)
        return &fillEventCatalogue;
    if (fileName.compare(QLatin1String(ownCatalogueFile().fileName), Qt::CaseInsensitive) == 0)
        return &fillOwnEventCatalogue;
    // Null for every other file, so a caller must test the result before calling it.
    return nullptr;
}

} // namespace dovrin::schema
