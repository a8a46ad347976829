#pragma once
// The IP-geolocation service's answer; the registration of a new PvP player uses the country code
// and the time-zone id.
#include <string>

#include "engine/json/JsonFields.h"

struct Location {
  std::string country_flag;
};
CATS_JSON_FIELDS(Location, country_flag)

struct TimeZone {
  std::string id;
};
CATS_JSON_FIELDS(TimeZone, id)

struct TimeServer {
  std::string country_code;
  Location location;
  TimeZone time_zone;
};
CATS_JSON_FIELDS(TimeServer, country_code, location, time_zone)
