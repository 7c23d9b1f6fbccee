#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace pelvaro {

// Readers for JSON that comes from a server. A member that is missing or null leaves the field as it is; one
// that the field cannot hold throws an error that names it.
void ReadMember(const nlohmann::json& object, const std::string& name, int& field);
void ReadMember(const nlohmann::json& object, const std::string& name, float& field);
void ReadMember(const nlohmann::json& object, const std::string& name, bool& field);
/// A number is taken as its text.
void ReadMember(const nlohmann::json& object, const std::string& name, std::string& field);

/// Null unless the member is an object.
const nlohmann::json* FindObject(const nlohmann::json& object, const std::string& name);
bool HasMember(const nlohmann::json& object, const std::string& name);

}  // namespace pelvaro
