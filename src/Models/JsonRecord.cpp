#include "Models/JsonRecord.h"

#include <algorithm>
#include <cstring>

#include "database/GameDB.h"

namespace field {

namespace {

// jsoncpp's order of member names: bytes ascending, a prefix first.
int compareNames(const char* a, unsigned aLength, const char* b, unsigned bLength) {
    const int bytes = std::memcmp(a, b, std::min(aLength, bLength));
    if (bytes != 0) return bytes;
    return aLength < bLength ? -1 : aLength > bLength ? 1 : 0;
}

// Bytes in the order of the text, whatever the machine's.
unsigned long long bigEndian64(const char* bytes) {
    unsigned long long value;
    std::memcpy(&value, bytes, sizeof value);
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    value = __builtin_bswap64(value);
#endif
    return value;
}

unsigned long long bigEndian32(const char* bytes) {
    unsigned value;
    std::memcpy(&value, bytes, sizeof value);
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    value = __builtin_bswap32(value);
#endif
    return value;
}

unsigned long long byteAt(const char* name, unsigned i) {
    return static_cast<unsigned long long>(static_cast<unsigned char>(name[i])) << (56 - 8 * i);
}

// The first eight bytes of a name as a number, zeros past its end: two heads
// that differ order their names as compareNames does, so that most comparisons
// take one instruction. Shorter names are read in overlapping pieces, never
// past their end.
[[gnu::always_inline]] inline unsigned long long headOf(const char* name, unsigned length) {
    if (length >= 8) return bigEndian64(name);
    if (length >= 4) return bigEndian32(name) << 32 | bigEndian32(name + length - 4) << (8 * (8 - length));
    if (length == 0) return 0;
    return byteAt(name, 0) | byteAt(name, length / 2) | byteAt(name, length - 1);
}

}  // namespace

MemberTable::MemberTable(const char* const* keys, unsigned lines) {
    for (unsigned line = 0; line < lines; ++line) {
        if (!keys[line]) continue;
        const unsigned length = static_cast<unsigned>(std::strlen(keys[line]));
        sorted_.push_back({headOf(keys[line], length), keys[line], length, line});
    }
    // Stable, so that two lines of one key keep their order.
    std::stable_sort(sorted_.begin(), sorted_.end(), [](const Key& a, const Key& b) {
        return compareNames(a.text, a.length, b.text, b.length) < 0;
    });
}

void MemberTable::find(const Json::Value& object, const Json::Value** found) const {
    if (sorted_.empty() || !object.isObject()) return;
    const unsigned members = object.size();
    // A few keys in a large object are found faster one by one.
    if (sorted_.size() * 4 < members) {
        for (const Key& key : sorted_) found[key.line] = object.find(key.text, key.text + key.length);
        return;
    }
    // Both run in the same order: each member moves the walk over the keys
    // before it, and meets the keys equal to it.
    auto key = sorted_.begin();
    const auto keysEnd = sorted_.end();
    auto it = object.begin();
    for (unsigned left = members; left > 0 && key != keysEnd; --left, ++it) {
        const char* nameEnd = nullptr;
        const char* name = it.memberName(&nameEnd);
        if (!name) continue;
        json::fetchAhead(name);
        const unsigned length = static_cast<unsigned>(nameEnd - name);
        const unsigned long long head = headOf(name, length);
        auto compare = [&](const Key& k) {
            if (k.head != head) return k.head < head ? -1 : 1;
            // Names of up to eight bytes are all in their heads.
            if (k.length <= 8 && length <= 8) return k.length < length ? -1 : k.length > length ? 1 : 0;
            return compareNames(k.text, k.length, name, length);
        };
        int order = -1;
        while (key != keysEnd && (order = compare(*key)) < 0) ++key;
        for (; key != keysEnd && order == 0; ++key) {
            found[key->line] = &*it;
            if (key + 1 != keysEnd) order = compare(key[1]);
        }
    }
}

ArticleVO* Definition::attach(const Json::Value& idMember) {
    return GameDB::getInstance()->getArticleById(json::asInt(idMember));
}

}  // namespace field
