#pragma once
// The network settings live in 岚枢星仪/settings.ini (INI), the program's one
// settings file: [hosts] source1, source2, test_numbers, video, maker (a host,
// optionally "host:port", fetched over plain HTTP, or "https://host[:port]"
// over TLS) and [network] connect_timeout, timeout (seconds; empty or not a
// positive number: 5 and 30). No host is built in: on first use the file is
// created with every key present and empty, for the user to fill.

#include "data/data_folder.h"
#include "online/fetch.h"

namespace lanshu {

// Reads the settings file, adding every missing key with an empty value.
网络设置 读取网络设置(const 数据目录& 目录);

}  // namespace lanshu
