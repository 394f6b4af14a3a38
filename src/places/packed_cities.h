#pragma once
// The world's cities packed into text, for a program that carries them in itself
// rather than reading libgeonames: packed on the build machine, unpacked at run time.
//
// packed = "horizel-cities " version " " count LF, then count records, then nothing.
// record = geonamesId TAB name TAB admin1 TAB region TAB countryCode TAB country TAB
//          zoneId TAB population LF
// A text field escapes "\" as "\\", TAB as "\t" and LF as "\n", and is "\=" alone when
// it is the same as in the record above; population is decimal digits. Records keep
// the order of the list packed.

#include "places/city_source.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

std::string packCities(const std::vector<City> &cities);

// The cities of a packed text; nullopt when the text is malformed or of another
// version (it is trusted no further than a file).
std::optional<std::vector<City>> unpackCities(std::string_view packed);
