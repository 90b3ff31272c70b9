/*
 * Wraps OpenSSL's digests, HMAC and AES-256-GCM, and adds hex and Base64 text forms. The public
 * functions first pass their arguments through the shared checks, which log a warning for bad
 * input. Encryption produces one block made of nonce, cipher text and tag, and decryption takes
 * the same block apart, so a change of layout must be made in both. No state is kept between
 * calls.
 */
#include "platform/CryptoUtil.h"

#include <algorithm>
#include <climits>
#include <memory>

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include "engine/base/Base64.h"
#include "engine/base/Log.h"

namespace {


const unsigned char* bytesOf(const void* data) { return static_cast<const unsigned char*>(data); }

// Null data stands for no bytes; a length without data is a caller's mistake.
bool checkInput(const char* operation, const void* data, size_t length) {
    // Null with length 0 passes, so a caller that hands the pointer on to OpenSSL replaces it with
    // a non-null one first.
    if (data || length == 0) return true;
    engine::warn("CryptoUtil::%s: %zu bytes without data", operation, length);
    return false;
}

// Lets the smart pointer release the context on every way out, early failures included.
struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree>;

// A 32-byte key and a text that OpenSSL's int lengths can carry.
bool checkCipherInput(const char* operation, const void* key, size_t keyLength, const void* source,
                      size_t sourceLength) {
    if (!key || keyLength != CryptoUtil::kAes256KeyLength) {
        // A null key is reported as 0 bytes, whatever length came with it.
        engine::warn("CryptoUtil::%s: the key must be %zu bytes, not %zu", operation, CryptoUtil::kAes256KeyLength,
                     key ? keyLength : 0);
        return false;
    }
    // Nonce and tag are taken off the limit instead of added to the length, because that sum could
    // wrap around for a huge length and slip past the test.
    if (sourceLength > static_cast<size_t>(INT_MAX) - CryptoUtil::kAesNonceLength - CryptoUtil::kAesTagLength) {
        engine::warn("CryptoUtil::%s: %zu bytes is too long", operation, sourceLength);
        return false;
    }
    return checkInput(operation, source, sourceLength);
}

// Always returns false, so a caller can log, empty its target and leave in one statement.
bool fail(const char* operation, const char* what, CryptoUtil::Bytes& target) {
    engine::warn("CryptoUtil::%s: %s", operation, what);
    target.clear();
    return false;
}

}  // namespace

CryptoUtil::Md5Digest CryptoUtil::MD5(const void* data, size_t length) {
    Md5Digest digest{};
    // Bad input is logged and then hashed as no bytes; the caller gets a digest, not an error.
    if (!checkInput("MD5", data, length)) length = 0;
    unsigned size = 0;
    EVP_Digest(length ? data : "", length, digest.data(), &size, EVP_md5(), nullptr);
    return digest;
}

std::string CryptoUtil::dumpHex(const void* data, size_t length) {
    static const char kDigits[] = "0123456789abcdef";
    if (!checkInput("dumpHex", data, length)) return std::string();
    std::string text;
    text.reserve(length * 2);
    for (size_t i = 0; i < length; ++i) {
        // Unsigned on purpose: with a signed char, bytes from 0x80 up would shift to a negative
        // index. For example 0xa7 gives index 10 and then 7, written as "a7".
        const unsigned char byte = bytesOf(data)[i];
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0x0f];
    }
    return text;
}

std::string CryptoUtil::encodeBase64(const void* data, size_t length) {
    if (!checkInput("encodeBase64", data, length)) length = 0;
    const unsigned char* bytes = bytesOf(data);
    std::string text;
    // Each started group of three bytes takes four characters: 4 bytes give (4 + 2) / 3 * 4 = 8.
    const size_t characters = (length + 2) / 3 * 4;
    text.reserve(characters + characters / kBase64LineLength + 1);
    size_t lineGroups = 0;
    size_t i = 0;
    for (; i + 3 <= length; i += 3) {
        // Three bytes form 24 bits that are read as four 6-bit indexes from the top. The bytes
        // 0x4d 0x61 0x6e give 19, 22, 5 and 46, in the standard alphabet "TWFu".
        const unsigned group = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        for (int shift = 18; shift >= 0; shift -= 6) text += engine::kBase64Alphabet[(group >> shift) & 0x3f];
        // Lines are counted in groups of four characters, so a break never splits a group.
        if (++lineGroups == kBase64LineLength / 4) {
            text += '\n';
            lineGroups = 0;
        }
    }
    // One byte left gives two characters and "==", two bytes give three characters and "=". The
    // missing bytes count as zero bits: a lone 0x4d gives indexes 19 and 16, "TQ==".
    if (const size_t rest = length - i) {
        const unsigned group = (bytes[i] << 16) | (rest == 2 ? bytes[i + 1] << 8 : 0);
        text += engine::kBase64Alphabet[(group >> 18) & 0x3f];
        text += engine::kBase64Alphabet[(group >> 12) & 0x3f];
        text += rest == 2 ? engine::kBase64Alphabet[(group >> 6) & 0x3f] : '=';
        text += '=';
    }
    // Written for empty input too, whose whole text is then one newline.
    text += '\n';
    return text;
}

// Never reports an error: characters without a Base64 value are skipped wherever they stand, and
// fewer than 8 bits left at the end are dropped.
CryptoUtil::Bytes CryptoUtil::decodeBase64(const std::string& text) {
    Bytes bytes;
    bytes.reserve(text.size() * 3 / 4);
    unsigned bits = 0;
    int pending = 0;
    for (unsigned char c : text) {
        const int value = engine::base64Value(c);
        if (value < 0) continue;
        // pending counts the bits not yet written out and is at most 12 here, so the 24 bits kept
        // are enough. For "TWFu" it goes 6, 12, 10, 8; the first byte comes out at 12, as (19 << 6
        // | 22) >> 4 = 0x4d.
        bits = ((bits << 6) | static_cast<unsigned>(value)) & 0xffffff;
        pending += 6;
        if (pending >= 8) {
            pending -= 8;
            bytes.push_back(static_cast<unsigned char>(bits >> pending));
        }
    }
    return bytes;
}

bool CryptoUtil::encryptAES256(const void* source, size_t sourceLength, const void* key, size_t keyLength,
                               Bytes& target) {
    static const char* const kOperation = "encryptAES256";
    // Emptied before source is read, so source must not point into target.
    target.clear();
    if (!checkCipherInput(kOperation, key, keyLength, source, sourceLength)) return false;
    CipherContext context(EVP_CIPHER_CTX_new());
    // GCM cipher text is as long as the plain text, so the size is exact and the tag starts at
    // cipher + sourceLength.
    Bytes out(kAesNonceLength + sourceLength + kAesTagLength);
    unsigned char* nonce = out.data();
    unsigned char* cipher = nonce + kAesNonceLength;
    int written = 0;
    int finalWritten = 0;
    // The chain stops at the first failure, and its order matters: the nonce is drawn before the
    // cipher is set up with it, and the tag exists only after the final call. A fresh random nonce
    // for each call is essential, as GCM loses its protection when one repeats under the same key.
    if (!context || RAND_bytes(nonce, static_cast<int>(kAesNonceLength)) != 1 ||
        EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, bytesOf(key), nonce) != 1 ||
        EVP_EncryptUpdate(context.get(), cipher, &written, bytesOf(source), static_cast<int>(sourceLength)) != 1 ||
        EVP_EncryptFinal_ex(context.get(), cipher + written, &finalWritten) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kAesTagLength),
                            cipher + sourceLength) != 1) {
        return fail(kOperation, "the cipher failed", target);
    }
    // The result is handed over only when complete, so a failure never leaves part of it in
    // target.
    target.swap(out);
    return true;
}

bool CryptoUtil::decryptAES256(const void* source, size_t sourceLength, const void* key, size_t keyLength,
                               Bytes& target) {
    static const char* const kOperation = "decryptAES256";
    target.clear();
    if (!checkCipherInput(kOperation, key, keyLength, source, sourceLength)) return false;
    // Also keeps the subtraction below from wrapping around. A block of just nonce and tag passes
    // and stands for an empty text.
    if (sourceLength < kAesNonceLength + kAesTagLength) return fail(kOperation, "the text is too short", target);
    const unsigned char* nonce = bytesOf(source);
    const unsigned char* cipher = nonce + kAesNonceLength;
    const size_t cipherLength = sourceLength - kAesNonceLength - kAesTagLength;
    // The tag is only read, though OpenSSL's signature takes it writable.
    unsigned char tag[kAesTagLength];
    std::copy(cipher + cipherLength, cipher + cipherLength + kAesTagLength, tag);

    CipherContext context(EVP_CIPHER_CTX_new());
    Bytes out(cipherLength);
    int written = 0;
    int finalWritten = 0;
    if (!context || EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, bytesOf(key), nonce) != 1 ||
        EVP_DecryptUpdate(context.get(), out.data(), &written, cipher, static_cast<int>(cipherLength)) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kAesTagLength), tag) != 1) {
        return fail(kOperation, "the cipher failed", target);
    }
    // The tag is compared here, so the bytes in out are unverified until this call succeeds and
    // must not reach target earlier. A wrong key or a changed byte in nonce, cipher text or tag
    // ends here.
    if (EVP_DecryptFinal_ex(context.get(), out.data() + written, &finalWritten) != 1) {
        return fail(kOperation, "the text is not authentic", target);
    }
    target.swap(out);
    return true;
}

// A key length of 0 gives the plain SHA-1, any other the HMAC-SHA1 under that key. On failure the
// caller's digest keeps its old content, as the result is built in a local first.
bool CryptoUtil::sha1(const void* data, size_t length, const void* key, size_t keyLength, Sha1Digest& digest) {
    if (!checkInput("sha1", data, length) || !checkInput("sha1", key, keyLength)) return false;
    Sha1Digest made{};
    unsigned size = 0;
    const bool ok =
        keyLength == 0
            ? EVP_Digest(length ? data : "", length, made.data(), &size, EVP_sha1(), nullptr) == 1
            : HMAC(EVP_sha1(), key, static_cast<int>(keyLength), length ? bytesOf(data) : bytesOf(""), length,
                   made.data(), &size) != nullptr;
    if (!ok || size != made.size()) {
        engine::warn("CryptoUtil::sha1: the digest failed");
        return false;
    }
    digest = made;
    return true;
}
