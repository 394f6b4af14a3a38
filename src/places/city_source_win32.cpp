// The world's cities on Windows, where there is no libgeonames: the list libgeonames
// gave on the build machine, packed into the program.
//
// The build generates packed_cities.inc with horizel-pack-cities OUTPUT (tools/), run
// on the build machine against its libgeonames, and puts the include's folder on this
// file's include path. The include holds one definition and nothing else:
//   constexpr char kPackedCities[] = "..." "..." ...;
// adjacent string literals of one record each, whose bytes (all but the literal's
// terminating NUL) are the text packCities writes (places/packed_cities.h). It is
// included inside this file's unnamed namespace.

#include "places/city_source.h"
#include "places/packed_cities.h"

#include <string_view>
#include <utility>

namespace {

#include "packed_cities.inc"

} // namespace

std::vector<City> readCities()
{
    // A blob that does not read leaves the finder without cities, not without a finder.
    std::optional<std::vector<City>> cities =
        unpackCities(std::string_view(kPackedCities, sizeof kPackedCities - 1));
    return cities ? std::move(*cities) : std::vector<City>();
}
