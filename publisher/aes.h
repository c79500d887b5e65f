#pragma once
// AES: the publisher's text cipher (nothing in the game calls it). Rijndael
// with a 256-bit key and a 256-bit block (wider than the 16-byte block of
// the standard AES), CBC mode, PKCS7 padding; key and initialisation vector
// are the UTF-8 bytes of the 32-character settings "cipher.key" and
// "cipher.iv". The result is Base64 text, URL-escaped.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class AES {
public:
    static std::string encrypt(const std::string& clearText);
    // nullopt for a text that is not such a cipher text (bad Base64, a
    // length that is no whole number of blocks, wrong padding).
    static std::optional<std::string> decrypt(const std::string& encryptText);

    // The parts, for the tests.
    static std::vector<uint8_t> EncryptBytes(const std::vector<uint8_t>& data, const std::string& key, const std::string& iv);
    static std::optional<std::vector<uint8_t>> DecryptBytes(const std::vector<uint8_t>& data, const std::string& key,
                                                            const std::string& iv);
    static std::string Base64(const std::vector<uint8_t>& bytes);
    static std::optional<std::vector<uint8_t>> FromBase64(const std::string& text);
};
