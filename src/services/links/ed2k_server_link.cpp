#include "services/links/ed2k_server_link.h"

#include "foundation/split.h"
#include "services/links/ed2k_fields.h"
#include "services/links/ipv4.h"

namespace quarven {

bool parse_ed2k_server_link(ed2k_server_link& link, const char* text) {
    std::vector<std::string> fields;
    if (split_string(text, "|", fields, true) < 4 || !is_ed2k_link(fields, "server")) return false;
    link.ip = parse_ipv4(fields[2].c_str());
    link.port = static_cast<uint16_t>(leading_number(fields[3], UINT16_MAX));
    return link.ip != no_ipv4_address && link.port != 0;
}

}  // namespace quarven
