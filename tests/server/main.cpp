// game_server_double [--db FILE] [--ranks N] [--missing R,R,...] [--cloud ID=FILE] [--reward ID=RANK]
// Serves the game server's double on 127.0.0.1 until standard input closes. Standard output gets
// one line, "listening on http://127.0.0.1:PORT"; the log goes to standard error.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "server/GameServerDouble.h"

namespace {

// Prints the reason and the option list to standard error, then returns 2 for main to return
// directly. A bad command line thus exits with 2, while a server that throws exits with 1.
int Usage(const std::string& why) {
  std::fprintf(stderr,
               "game_server_double: %s\n"
               "usage: game_server_double [--db FILE] [--ranks N] [--missing R,R,...] [--cloud ID=FILE] "
               "[--reward ID=RANK]\n",
               why.c_str());
  return 2;
}

// Cuts at the first '=' only, so "a=b=c" gives "a" and "b=c". An empty left side is refused, an
// empty right side is accepted, and both outputs stay untouched on failure.
bool SplitPair(const std::string& text, std::string& left, std::string& right) {
  const std::size_t equals = text.find('=');
  if (equals == std::string::npos || equals == 0) return false;
  left = text.substr(0, equals);
  right = text.substr(equals + 1);
  return true;
}

// The whole text must be a number: "12x" stops after two of three characters and returns false,
// though out already holds 12. Empty and overflowing text makes stoi throw, which also ends as
// false.
bool ReadNumber(const std::string& text, int& out) {
  try {
    std::size_t used = 0;
    out = std::stoi(text, &used);
    return used == text.size();
  } catch (...) {
    return false;
  }
}

}  // namespace

int main(int argc, char** argv) {
  server_double::Options options;
  std::vector<std::pair<std::string, std::string>> clouds;
  std::vector<std::pair<std::string, int>> rewards;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (i + 1 >= argc) return Usage(option + " needs a value");
    const std::string value = argv[++i];
    std::string left, right;
    int number = 0;
    if (option == "--db") {
      options.db = value;
    } else if (option == "--ranks") {
      if (!ReadNumber(value, options.ranks) || options.ranks < 0 || options.ranks > 100000) {
        return Usage("--ranks takes 0 to 100000");
      }
    } else if (option == "--missing") {
      std::stringstream list(value);
      // An empty item, as in "3,,5", is refused by ReadNumber, but a trailing comma as in "3,"
      // adds no item.
      for (std::string item; std::getline(list, item, ',');) {
        if (!ReadNumber(item, number)) return Usage("--missing takes ranks separated by commas");
        options.missing.push_back(number);
      }
    } else if (option == "--cloud") {
      if (!SplitPair(value, left, right)) return Usage("--cloud takes ID=FILE");
      std::ifstream file(right, std::ios::binary);
      if (!file) return Usage("cannot read " + right);
      std::stringstream text;
      text << file.rdbuf();
      // Kept aside until parsing ends, because the server is built from the complete options.
      clouds.emplace_back(left, text.str());
    } else if (option == "--reward") {
      if (!SplitPair(value, left, right) || !ReadNumber(right, number)) return Usage("--reward takes ID=RANK");
      rewards.emplace_back(left, number);
    } else {
      return Usage("unknown option " + option);
    }
  }
  try {
    server_double::GameServerDouble server(options);
    for (const auto& [id, bundle] : clouds) server.PutCloudRow(id, "", bundle);
    for (const auto& [id, rank] : rewards) server.PutReward(id, rank);
    std::printf("listening on %s\n", server.BaseUrl().c_str());
    // A piped standard output is normally buffered, so without the flush a parent process could
    // wait for this line indefinitely.
    std::fflush(stdout);
    std::string line;
    // The lines read are discarded; only the end of input matters, and it lets the server stop in
    // order.
    while (std::getline(std::cin, line)) {
    }
    server.Stop();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "game_server_double: %s\n", e.what());
    return 1;
  }
  return 0;
}
