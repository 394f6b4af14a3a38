#pragma once
// The place each panel was bound to, when the user picked more than an entry: a
// city, region or country of the finder, or the zone an abbreviation or tz id named.
// The entry's display name stays the panel's name; the place is what its tooltip,
// its screen-reader name, the copied times and its weekend speak of. Kept in a file
// of its own beside settings.hzl, which stays as it always was.

#include <array>
#include <optional>
#include <string>
#include <vector>

struct PanelPlace {
    int index = -1;          // the catalogue index the panel was bound under
    std::string zoneId;      // the tz zone the place lies in ("Asia/Muscat")
    std::string country;     // its region code ("OM"); empty where none is known
    std::string language;    // the language `name` is in ("de"); empty: English
    std::string name;        // "Maskat, Oman"
    std::string englishName; // "Muscat, Oman"
};

class PanelPlaces {
public:
    static constexpr const char *kFileName = "places.hzl";
    // Far more than four lines of names can take: a larger file is none of ours.
    static constexpr std::size_t kMaxBytes = 16 * 1024;

    // The places of `path`, each kept only while its panel's settings line still
    // holds the index it was bound under; a missing, unreadable or damaged file, or
    // a line of it that does not read, keeps none for that panel.
    void read(const std::string &path, const std::vector<std::string> &settingsLines);
    // The file's bytes for the places held: a line a panel, empty where none.
    std::string text() const;
    // What a line of the file holds, or nothing when it does not read; and the line
    // a place is written as.
    static std::optional<PanelPlace> parseLine(const std::string &line);
    static std::string lineOf(const PanelPlace &place);

    const std::optional<PanelPlace> &at(int slot) const { return m_places.at(static_cast<std::size_t>(slot)); }
    // Slot `slot` was bound to catalogue zone `index`, by a row that stood for
    // `place` or for the entry alone; true when what is kept changed.
    bool bind(int slot, int index, std::optional<PanelPlace> place);
    bool empty() const;

    // The place's name for a reader of `language`: the name it was picked by where
    // the language is the same, else its English name.
    static const std::string &nameFor(const PanelPlace &place, const std::string &language);

private:
    std::array<std::optional<PanelPlace>, 4> m_places;
};
