#pragma once
// Digests and encodings over OpenSSL: MD5 and its hexadecimal text (the quick-start
// login names the guest account after the MD5 of the device's MAC address, in 32
// lowercase hexadecimal digits), Base64, AES-256 and SHA-1.
//
// AES-256 works on the whole buffer in GCM mode: the cipher text is a fresh 12-byte
// nonce, the enciphered bytes and the 16-byte tag; deciphering checks the tag, so a
// changed text or a wrong key is refused. Keys are exactly 32 bytes. SHA-1 with a
// key is HMAC-SHA-1.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

class CryptoUtil {
public:
    using Md5Digest = std::array<unsigned char, 16>;
    using Sha1Digest = std::array<unsigned char, 20>;
    using Bytes = std::vector<unsigned char>;

    static constexpr size_t kAes256KeyLength = 32;
    static constexpr size_t kAesNonceLength = 12;
    static constexpr size_t kAesTagLength = 16;
    // Base64 text is broken into lines of this many characters.
    static constexpr size_t kBase64LineLength = 72;

    CryptoUtil() = delete;

    // RFC 1321.
    static Md5Digest MD5(const void* data, size_t length);
    // Two lowercase hexadecimal digits per byte, high half first, no separators.
    static std::string dumpHex(const void* data, size_t length);

    // The standard alphabet with "=" padding, a line feed after every 72 characters
    // and one at the end.
    static std::string encodeBase64(const void* data, size_t length);
    // Characters outside the alphabet (line feeds, padding) are skipped; bits of an
    // incomplete last byte are dropped.
    static Bytes decodeBase64(const std::string& text);

    // False, with `target` empty and a log line, for a key that is not 32 bytes or a
    // cipher failure; deciphering also for a text too short or not authentic.
    static bool encryptAES256(const void* source, size_t sourceLength, const void* key, size_t keyLength,
                              Bytes& target);
    static bool decryptAES256(const void* source, size_t sourceLength, const void* key, size_t keyLength,
                              Bytes& target);

    // SHA-1 (FIPS 180) of the data without a key (keyLength 0), HMAC-SHA-1 with one.
    // False, leaving `digest` untouched, when the digest cannot be made.
    static bool sha1(const void* data, size_t length, const void* key, size_t keyLength, Sha1Digest& digest);
};
