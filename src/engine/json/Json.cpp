#include "engine/json/Json.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {

std::string Json::Dump(const nlohmann::ordered_json& value) {
  // Replace, not throw, on bad UTF-8: a name typed on some keyboard must not stop a read.
  return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void Json::NoRecord(const char* record, const char* why, std::size_t bytes) {
  Log::Error(std::string("json: ") + record + ": " + why + " (" + std::to_string(bytes) + " bytes); no record");
}

namespace json_detail {

void ReadReport::Finish() const {
  if (wrongTypes > 0) {
    Log::Error("json: " + std::string(record) + ": " + std::to_string(wrongTypes) +
               " value(s) of the wrong type kept their defaults (first in '" + firstWrongType + "')");
  }
  if (resized > 0) {
    Log::Debug("json: " + std::string(record) + ": " + std::to_string(resized) +
               " list(s) brought to their fixed length (first '" + firstResized + "')");
  }
}

}  // namespace json_detail
}  // namespace engine
