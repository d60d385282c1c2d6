// Read, change, write: the variant keeps every other entry of the shipped file.
#include "server/DataFileVariant.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <fstream>
#include <sstream>

namespace farmserver::testing {

std::string writeDataFileVariant(const std::string& path, const std::function<void(rapidjson::Document&)>& change) {
    std::ifstream shipped(FARM_SERVER_DATA_FILE, std::ios::binary);
    std::ostringstream text;
    text << shipped.rdbuf();
    rapidjson::Document data;
    data.Parse(text.str().c_str());
    change(data);
    rapidjson::StringBuffer out;
    rapidjson::Writer<rapidjson::StringBuffer> writer(out);
    data.Accept(writer);
    std::ofstream(path, std::ios::binary) << out.GetString();
    return path;
}

}  // namespace farmserver::testing
