/*
 * Checks the digests, hexadecimal and Base64 texts and AES-256 encryption of CryptoUtil against
 * published vectors and by round trips. Small helpers turn strings into calls on pointer and
 * length, and pattern() supplies repeatable keys and plain texts. The tests share no state, so
 * their order does not matter. The main encryption test goes from key and plain text through a
 * cipher and back, then damages the cipher or the key and expects a refusal. A refusal is a false
 * return, but the output differs: AES empties it, SHA-1 leaves it alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/CryptoUtil.h"

namespace {

using Bytes = CryptoUtil::Bytes;

std::string md5Hex(const std::string& text) {
    const CryptoUtil::Md5Digest digest = CryptoUtil::MD5(text.data(), text.size());
    return CryptoUtil::dumpHex(digest.data(), digest.size());
}

std::string encode(const std::string& text) { return CryptoUtil::encodeBase64(text.data(), text.size()); }

std::string decode(const std::string& text) {
    const Bytes bytes = CryptoUtil::decodeBase64(text);
    return std::string(bytes.begin(), bytes.end());
}

// A repeatable byte pattern of every value.
Bytes pattern(size_t length) {
    Bytes bytes(length);
    // The cast keeps the low eight bits: index 7 gives 7 * 37 + 11 = 270, stored as 14. As 37 is
    // odd, 256 bytes in a row hold each value once, and a shorter pattern repeats none.
    for (size_t i = 0; i < length; ++i) bytes[i] = static_cast<unsigned char>(i * 37 + 11);
    return bytes;
}

TEST(DigestTest, Md5OfTheRfc1321Vectors) {
    struct Case {
        const char* text;
        const char* digest;
    };
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    // The 62-character text cannot hold its padding in one 64-byte block (62 + 1 + 8 = 71), and
    // the 80-character text passes the block boundary with its data, so both need a second block.
    for (const Case& c : cases) EXPECT_EQ(md5Hex(c.text), c.digest) << c.text;
    EXPECT_EQ(CryptoUtil::MD5(nullptr, 0), CryptoUtil::MD5("", 0));
}

TEST(DigestTest, HexadecimalTextIsLowerCaseHighHalfFirst) {
    // 0x0f and 0xf0 tell the two halves of a byte apart; 0x00 and 0x0f would come out short if
    // leading zeros were dropped.
    const unsigned char bytes[] = {0x00, 0x0f, 0xf0, 0xff, 0x5a};
    EXPECT_EQ(CryptoUtil::dumpHex(bytes, sizeof bytes), "000ff0ff5a");
    EXPECT_EQ(CryptoUtil::dumpHex(bytes, 0), "");
    EXPECT_EQ(CryptoUtil::dumpHex(nullptr, 4), "");
}

TEST(DigestTest, Base64OfTheRfc4648VectorsEndsWithALineFeed) {
    struct Case {
        const char* text;
        const char* encoded;
    };
    const Case cases[] = {
        {"", "\n"},           {"f", "Zg==\n"},          {"fo", "Zm8=\n"},         {"foo", "Zm9v\n"},
        {"foob", "Zm9vYg==\n"}, {"fooba", "Zm9vYmE=\n"}, {"foobar", "Zm9vYmFy\n"}, {"abc", "YWJj\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(encode(c.text), c.encoded) << c.text;
        EXPECT_EQ(decode(c.encoded), c.text) << c.text;
    }
}

TEST(DigestTest, Base64BreaksLinesAfterSeventyTwoCharacters) {
    // 54 bytes fill one line exactly: its line feed, then the closing one.
    const std::string line = encode(std::string(54, 'x'));
    ASSERT_EQ(line.size(), 74u);
    EXPECT_EQ(line.substr(72), "\n\n");
    const std::string longer = encode(std::string(55, 'x'));
    // The 55th byte, 0x78, opens a second line: its bits 011110 and 00 give e and A, and two
    // padding signs complete the group of four.
    EXPECT_EQ(longer.substr(72), "\neA==\n");

    for (size_t length : {0u, 1u, 2u, 53u, 54u, 55u, 108u, 1000u}) {
        const Bytes bytes = pattern(length);
        const std::string text = CryptoUtil::encodeBase64(bytes.data(), bytes.size());
        size_t lineStart = 0;
        // Walks from feed to feed, with lineStart one past the last feed found. The empty line
        // that 54 or 108 bytes leave at the end counts as length 0.
        for (size_t feed = text.find('\n'); feed != std::string::npos; feed = text.find('\n', lineStart)) {
            EXPECT_LE(feed - lineStart, 72u) << length;
            lineStart = feed + 1;
        }
        EXPECT_EQ(CryptoUtil::decodeBase64(text), bytes) << length;
    }
}

TEST(DigestTest, Base64DecodingSkipsWhatIsNotInTheAlphabet) {
    EXPECT_EQ(decode("YW\nJj"), "abc");
    EXPECT_EQ(decode(" Y W J j !"), "abc");
    EXPECT_EQ(decode("YWI="), "ab");
    // Padding is not required: three characters carry 18 bits, which make two bytes and leave two
    // bits to drop.
    EXPECT_EQ(decode("YWI"), "ab");
    EXPECT_EQ(decode("Y"), "");  // six bits make no byte
    EXPECT_EQ(decode("===="), "");
    EXPECT_EQ(decode(""), "");
}

TEST(DigestTest, Aes256EnciphersTheWholeBufferAndRefusesTexts) {
    const Bytes key = pattern(CryptoUtil::kAes256KeyLength);
    const Bytes plain = pattern(1000);
    Bytes cipher;
    ASSERT_TRUE(CryptoUtil::encryptAES256(plain.data(), plain.size(), key.data(), key.size(), cipher));
    EXPECT_EQ(cipher.size(), CryptoUtil::kAesNonceLength + plain.size() + CryptoUtil::kAesTagLength);
    // No block of the text survives as it was.
    EXPECT_EQ(std::search(cipher.begin(), cipher.end(), plain.begin() + 500, plain.begin() + 516), cipher.end());

    Bytes again;
    ASSERT_TRUE(CryptoUtil::encryptAES256(plain.data(), plain.size(), key.data(), key.size(), again));
    EXPECT_NE(again, cipher);  // a fresh nonce each time

    Bytes back;
    ASSERT_TRUE(CryptoUtil::decryptAES256(cipher.data(), cipher.size(), key.data(), key.size(), back));
    EXPECT_EQ(back, plain);

    // A changed byte anywhere, a wrong key or a cut text is refused.
    for (size_t at : {size_t{0}, CryptoUtil::kAesNonceLength, cipher.size() / 2, cipher.size() - 1}) {
        Bytes changed = cipher;
        changed[at] ^= 0x01;
        EXPECT_FALSE(CryptoUtil::decryptAES256(changed.data(), changed.size(), key.data(), key.size(), back)) << at;
        // In the first round back still held the plain text, so a refused decryption must clear
        // its output rather than leave older bytes there.
        EXPECT_TRUE(back.empty());
    }
    Bytes otherKey = key;
    otherKey[0] ^= 0x80;
    EXPECT_FALSE(CryptoUtil::decryptAES256(cipher.data(), cipher.size(), otherKey.data(), otherKey.size(), back));
    EXPECT_FALSE(CryptoUtil::decryptAES256(cipher.data(), 27, key.data(), key.size(), back));

    Bytes empty;
    // Null is accepted as the text's pointer because the length is 0, and the cipher made from it
    // must still decrypt successfully.
    ASSERT_TRUE(CryptoUtil::encryptAES256(nullptr, 0, key.data(), key.size(), empty));
    ASSERT_TRUE(CryptoUtil::decryptAES256(empty.data(), empty.size(), key.data(), key.size(), back));
    EXPECT_TRUE(back.empty());
}

TEST(DigestTest, Aes256TakesOnlyThirtyTwoByteKeys) {
    const Bytes plain = pattern(16);
    // 16 and 24 bytes are key lengths of AES-128 and AES-192, so they are refused here on purpose;
    // 31 and 33 miss the right length by one.
    for (size_t length : {0u, 16u, 24u, 31u, 33u}) {
        const Bytes key = pattern(length);
        // Starts filled, so that the emptiness checked below must come from the refused call.
        Bytes out{1, 2, 3};
        EXPECT_FALSE(CryptoUtil::encryptAES256(plain.data(), plain.size(), key.data(), key.size(), out)) << length;
        EXPECT_TRUE(out.empty());
        EXPECT_FALSE(CryptoUtil::decryptAES256(plain.data(), plain.size(), key.data(), key.size(), out)) << length;
    }
    Bytes out;
    EXPECT_FALSE(CryptoUtil::encryptAES256(plain.data(), plain.size(), nullptr, 32, out));
}

TEST(DigestTest, Sha1WithoutAKeyAndHmacWithOne) {
    struct Case {
        std::string data;
        std::string key;
        const char* digest;
    };
    const Case cases[] = {
        // FIPS 180 and RFC 3174.
        {"abc", "", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"", "", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "", "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        // RFC 2202, cases 1 and 2.
        {"Hi There", std::string(20, '\x0b'), "b617318655057264e28bc0b6fb378c8ef146be00"},
        {"what do ya want for nothing?", "Jefe", "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79"},
    };
    // The key's length picks the algorithm: length 0 means plain SHA-1, even though data() of an
    // empty string is not null. HMAC with an empty key would give a different digest.
    for (const Case& c : cases) {
        CryptoUtil::Sha1Digest digest{};
        ASSERT_TRUE(CryptoUtil::sha1(c.data.data(), c.data.size(), c.key.data(), c.key.size(), digest)) << c.data;
        EXPECT_EQ(CryptoUtil::dumpHex(digest.data(), digest.size()), c.digest) << c.data;
    }
    CryptoUtil::Sha1Digest untouched{};
    // The mark shows that a refused call writes nothing into the digest.
    untouched[0] = 7;
    EXPECT_FALSE(CryptoUtil::sha1(nullptr, 3, nullptr, 0, untouched));
    EXPECT_EQ(untouched[0], 7);
}

}  // namespace
