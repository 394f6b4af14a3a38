// The packed form of the world's cities: one line a city, tab-separated fields.

#include "places/packed_cities.h"

#include <charconv>

namespace {

constexpr std::string_view kMagic = "horizel-cities ";
constexpr unsigned kVersion = 1;
// The smallest record: seven empty text fields, a one-digit population, its LF.
constexpr std::size_t kMinRecordBytes = 7 + 1 + 1;

// The record's text fields, in the order they are written.
constexpr std::string City::*kTextFields[] = {&City::geonamesId, &City::name,    &City::admin1, &City::region,
                                              &City::countryCode, &City::country, &City::zoneId};

void appendEscaped(std::string &out, const std::string &field)
{
    for (const char c : field) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        default: out += c;
        }
    }
}

// field = ( "\=" / *(any byte but TAB, LF, "\" / "\\" / "\t" / "\n") ) TAB
// Takes the field and its TAB off the front of `in`; false when it is not there.
// "\=" is the same field of the record above (`above`; null for the first record).
bool readField(std::string_view &in, std::string &out, const std::string *above)
{
    const std::size_t stop = in.find_first_of("\t\n\\");
    if (stop != std::string_view::npos && in[stop] == '\t') { // the usual case: nothing escaped
        out.assign(in.data(), stop);
        in.remove_prefix(stop + 1);
        return true;
    }
    if (in.starts_with("\\=\t")) {
        if (above == nullptr)
            return false;
        out = *above;
        in.remove_prefix(3);
        return true;
    }
    out.clear();
    for (std::size_t i = 0; i < in.size(); ++i) {
        switch (in[i]) {
        case '\t':
            in.remove_prefix(i + 1);
            return true;
        case '\n':
            return false; // a record cut short
        case '\\':
            if (++i == in.size())
                return false;
            switch (in[i]) {
            case '\\': out += '\\'; break;
            case 't': out += '\t'; break;
            case 'n': out += '\n'; break;
            default: return false; // "\=" among other bytes, too
            }
            break;
        default:
            out += in[i];
        }
    }
    return false;
}

// number = 1*DIGIT end; no sign, no space, within 64 bits. Takes it and its end mark
// off the front of `in`.
bool readNumber(std::string_view &in, std::uint64_t &out, char end)
{
    const char *const first = in.data();
    const char *const last = first + in.size();
    if (first == last || *first < '0' || *first > '9')
        return false;
    const auto [stop, error] = std::from_chars(first, last, out);
    if (error != std::errc() || stop == last || *stop != end)
        return false;
    in.remove_prefix(std::size_t(stop - first) + 1);
    return true;
}

// header = "horizel-cities" SP version SP count LF
bool readHeader(std::string_view &in, std::uint64_t &count)
{
    if (!in.starts_with(kMagic))
        return false;
    in.remove_prefix(kMagic.size());
    std::uint64_t version = 0;
    return readNumber(in, version, ' ') && version == kVersion && readNumber(in, count, '\n');
}

} // namespace

std::string packCities(const std::vector<City> &cities)
{
    std::string out;
    out += kMagic;
    out += std::to_string(kVersion) + ' ' + std::to_string(cities.size()) + '\n';
    const City *above = nullptr;
    for (const City &city : cities) {
        for (const auto field : kTextFields) {
            // The cities come grouped by country: the country, its code and often the
            // zone and region repeat the line above, and "\=" makes the text 40% smaller.
            if (above != nullptr && !(city.*field).empty() && city.*field == above->*field)
                out += "\\=";
            else
                appendEscaped(out, city.*field);
            out += '\t';
        }
        out += std::to_string(city.population);
        out += '\n';
        above = &city;
    }
    return out;
}

std::optional<std::vector<City>> unpackCities(std::string_view packed)
{
    std::uint64_t count = 0;
    if (!readHeader(packed, count) || count > packed.size() / kMinRecordBytes)
        return std::nullopt;
    std::vector<City> cities(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < cities.size(); ++i) {
        City &city = cities[i];
        for (const auto field : kTextFields)
            if (!readField(packed, city.*field, i == 0 ? nullptr : &(cities[i - 1].*field)))
                return std::nullopt;
        if (!readNumber(packed, city.population, '\n'))
            return std::nullopt;
    }
    if (!packed.empty())
        return std::nullopt;
    return cities;
}
