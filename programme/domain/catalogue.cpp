/*
 * Holds the event definitions and event types of a run and answers lookups by number through two
 * hash indexes of positions in the vectors. An item's text goes from the definition to its type
 * for the name, then adds the note. The pointers handed out lead into the catalogue's own vectors,
 * so they last no longer than it does.
 */
#include "programme/domain/catalogue.h"

namespace dovrin::programme {

Catalogue::Catalogue(std::vector<EventDefinition> definitions, std::vector<EventType> types)
    : m_definitions(std::move(definitions)), m_types(std::move(types))
{
    // Insert from the back: QHash::insert replaces an equal key, so the first of several equal
    // numbers is the one that stays.
    for (int i = int(m_definitions.size()) - 1; i >= 0; --i)
        m_definitionIndex.insert(m_definitions[size_t(i)].Nommer, i);
    for (int i = int(m_types.size()) - 1; i >= 0; --i)
        m_typeIndex.insert(m_types[size_t(i)].Nom, i);
}

const EventDefinition *Catalogue::definition(int nommer) const
{
    const auto it = m_definitionIndex.constFind(nommer);
    return it == m_definitionIndex.constEnd() ? nullptr : &m_definitions[size_t(*it)];
}

const EventType *Catalogue::typeOf(const EventDefinition &def) const
{
    const auto it = m_typeIndex.constFind(def.Besk);
    return it == m_typeIndex.constEnd() ? nullptr : &m_types[size_t(*it)];
}

QString Catalogue::itemText(const EventDefinition &def, Language l) const
{
    const EventType *type = typeOf(def);
    QString text = type ? (l == Language::Afrikaans ? type->Bska : type->Bske) : QString();
    const QString note = def.Nota.trimmed();
    if (!note.isEmpty())
        text += u" - "_qs + note;
    return text;
}

QString Catalogue::itemText(int nommer, Language l) const
{
    const EventDefinition *def = definition(nommer);
    return def ? itemText(*def, l) : QString();
}

QString genderWord(bool male, Language l) { return male ? tr(l, u"Manlik", u"Male") : tr(l, u"Vroulik", u"Female"); }

bool isMaleWord(const QString &word, Language l) { return word == genderWord(true, l); }

} // namespace dovrin::programme
