// The world's cities from libgeonames, the data the Linux build reads at run time.

#include "finder/city_source.h"

#include <geonames/geonames.h>

#include <mutex>

namespace {

// libgeonames loads its data on first use without saying it may be entered twice.
std::mutex g_geonamesMutex;

std::string text(const char *s)
{
    return s ? std::string(s) : std::string();
}

} // namespace

std::vector<City> readCities()
{
    const std::lock_guard<std::mutex> lock(g_geonamesMutex);
    std::vector<City> cities;
    const gint count = geonames_get_n_cities();
    cities.reserve(count > 0 ? static_cast<std::size_t>(count) : 0);
    for (gint i = 0; i < count; ++i) {
        GeonamesCity *variant = geonames_get_city(i);
        if (variant == nullptr)
            continue;
        City city;
        // The getters translate through gettext into the process's language; the
        // English fields come straight from the record when it has the known layout.
        if (g_variant_is_of_type(variant, G_VARIANT_TYPE("(sssssssudd)"))) {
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
        } else {
            city.name = text(geonames_city_get_name(variant));
            city.region = text(geonames_city_get_state(variant));
            city.countryCode = text(geonames_city_get_country_code(variant));
            city.country = text(geonames_city_get_country(variant));
            city.zoneId = text(geonames_city_get_timezone(variant));
            city.population = geonames_city_get_population(variant);
        }
        geonames_city_free(variant);
        if (!city.name.empty() && !city.zoneId.empty())
            cities.push_back(std::move(city));
    }
    return cities;
}
