// The world's cities from libgeonames, the data the Linux build reads at run time.

#include "places/city_source.h"

#include <geonames/geonames.h>

#include <mutex>
#include <optional>

namespace {

// libgeonames loads its data on first use without saying it may be entered twice.
std::mutex g_geonamesMutex;

// Where libgeonames keeps its list of cities among its resources.
constexpr const char *kCitiesResource = "/com/lomiri/geonames/cities.compiled";

std::string text(const char *s)
{
    return s ? std::string(s) : std::string();
}

// A city of libgeonames' list, "(sssssssudd)": id, name, admin1 code, region, country
// code, country, zone, population, latitude, longitude.
std::optional<City> cityOf(GVariant *variant)
{
    if (!g_variant_is_of_type(variant, G_VARIANT_TYPE("(sssssssudd)")))
        return std::nullopt;
    City city;
    // Child by child: a format string parsed per city costs more than the rest.
    std::string strings[7];
    for (gsize k = 0; k < 7; ++k) {
        GVariant *child = g_variant_get_child_value(variant, k);
        strings[k] = text(g_variant_get_string(child, nullptr));
        g_variant_unref(child);
    }
    GVariant *population = g_variant_get_child_value(variant, 7);
    city.population = g_variant_get_uint32(population);
    g_variant_unref(population);
    city.geonamesId = std::move(strings[0]);
    city.name = std::move(strings[1]);
    city.admin1 = std::move(strings[2]);
    city.region = std::move(strings[3]);
    city.countryCode = std::move(strings[4]);
    city.country = std::move(strings[5]);
    city.zoneId = std::move(strings[6]);
    return city;
}

void keep(std::vector<City> &cities, City city)
{
    if (!city.name.empty() && !city.zoneId.empty())
        cities.push_back(std::move(city));
}

// The list as libgeonames ships it, read from its resource: unpacked here, it is let
// go when read, where libgeonames' own reading keeps its 2.4 MB unpacked for as long
// as the program runs. Empty when the resource is not there or not of that form.
std::optional<std::vector<City>> readCitiesResource()
{
    GBytes *bytes = g_resources_lookup_data(kCitiesResource, G_RESOURCE_LOOKUP_FLAGS_NONE, nullptr);
    if (bytes == nullptr)
        return std::nullopt;
    GVariant *list = g_variant_ref_sink(g_variant_new_from_bytes(G_VARIANT_TYPE("a(sssssssudd)"), bytes, FALSE));
    g_bytes_unref(bytes);
    std::optional<std::vector<City>> cities;
    if (g_variant_is_normal_form(list)) {
        cities.emplace();
        const gsize count = g_variant_n_children(list);
        cities->reserve(count);
        for (gsize i = 0; i < count; ++i) {
            GVariant *variant = g_variant_get_child_value(list, i);
            if (std::optional<City> city = cityOf(variant))
                keep(*cities, std::move(*city));
            g_variant_unref(variant);
        }
    }
    g_variant_unref(list);
    return cities;
}

} // namespace

std::vector<City> readCities()
{
    const std::lock_guard<std::mutex> lock(g_geonamesMutex);
    if (std::optional<std::vector<City>> cities = readCitiesResource())
        return std::move(*cities);
    std::vector<City> cities;
    const gint count = geonames_get_n_cities();
    cities.reserve(count > 0 ? static_cast<std::size_t>(count) : 0);
    for (gint i = 0; i < count; ++i) {
        GeonamesCity *variant = geonames_get_city(i);
        if (variant == nullptr)
            continue;
        // The getters translate through gettext into the process's language; the
        // English fields come straight from the record when it has the known layout.
        std::optional<City> city = cityOf(reinterpret_cast<GVariant *>(variant));
        if (!city) {
            city.emplace();
            city->name = text(geonames_city_get_name(variant));
            city->region = text(geonames_city_get_state(variant));
            city->countryCode = text(geonames_city_get_country_code(variant));
            city->country = text(geonames_city_get_country(variant));
            city->zoneId = text(geonames_city_get_timezone(variant));
            city->population = geonames_city_get_population(variant);
        }
        geonames_city_free(variant);
        keep(cities, std::move(*city));
    }
    return cities;
}
