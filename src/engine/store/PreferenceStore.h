#pragma once
// The device's keyed preference store: integers and texts under text names, kept across launches.
//
// One name holds one value, of one type: writing a name replaces whatever it held, whatever its type.
// Reading a name as the other type (GetInt of a text, GetString of an integer) gives the caller's
// default, exactly as if the name were absent; HasKey still says it is there. Names and values are taken
// byte for byte (quotes, SQL words, spaces, empty names are just names).
//
// Durability: writes become durable at Flush(). A crash loses at most what was written since the last
// Flush and never leaves part of one; destroying the store normally keeps everything written.
//
// Errors: every write returns its status, and Flush() also reports the first failure of any call since
// the previous Flush, so a caller that checks only Flush misses nothing. Reads that fail give the default.
// A write that could not reach the disk is not dropped: it stays readable and is tried again by every
// later Flush until one succeeds, while the file keeps its last whole commit.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/StoreStatus.h"

namespace engine {

class PreferenceStore {
  public:
    virtual ~PreferenceStore() = default;

    virtual StoreStatus SetInt(std::string_view name, int value) = 0;
    virtual StoreStatus SetString(std::string_view name, std::string_view value) = 0;
    // `defaultValue` when the name is absent or holds a text.
    virtual int GetInt(std::string_view name, int defaultValue) const = 0;
    // `defaultValue` when the name is absent or holds an integer.
    virtual std::string GetString(std::string_view name, std::string_view defaultValue) const = 0;
    // True when the name holds a value of either type.
    virtual bool HasKey(std::string_view name) const = 0;
    // Removing an absent name is not an error.
    virtual StoreStatus DeleteKey(std::string_view name) = 0;
    virtual StoreStatus DeleteAll() = 0;
    // Makes everything written so far durable.
    virtual StoreStatus Flush() = 0;
    // Every name that holds a value, in byte order.
    virtual std::vector<std::string> Keys() const = 0;
};

// An opened store, or why it could not be opened (the message names the path and what to do).
struct OpenedPreferenceStore {
    std::unique_ptr<PreferenceStore> store;  // null on failure
    std::string error;
    // Set when the store opened only after putting a damaged file aside: where that file now is.
    std::string movedAside;

    bool ok() const { return store != nullptr; }
};

// ":memory:" gives a fresh in-memory store (tests); any other path the SQLite file store at that path,
// created when missing.
OpenedPreferenceStore OpenPreferenceStore(const std::string& path);

}  // namespace engine
