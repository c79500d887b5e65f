/*
 * Encrypts and decrypts text by building the cipher from byte arithmetic upwards: field
 * multiplication yields the substitution tables, these feed the key schedule and the rounds, and
 * the byte functions chain the blocks. Text passes through padding, chaining, Base64 and URL
 * escaping on the way out, and through the reverse order on the way in. The lookup tables are
 * built once and shared; everything else is local to a call. Decoding failures come back as
 * nullopt, not as exceptions.
 */
#include "publisher/aes.h"

#include <array>

#include "platform/core/debug.h"
#include "platform/http/http_client.h"
#include "publisher/game_settings.h"

namespace {

constexpr int Nb = 8;   // block words
constexpr int Nk = 8;   // key words
constexpr int Nr = 14;  // rounds: max(Nb, Nk) + 6
constexpr size_t kBlock = 4 * Nb;

using Block = std::array<uint8_t, kBlock>;

// Multiplies in GF(2^8) by shift and add, where add is XOR. When a shift pushes out the top bit,
// 0x1b folds it back into a byte: Mul(0x80, 2) gives 0x1b.
uint8_t Mul(uint8_t a, uint8_t b) {
    uint8_t p = 0;
    while (b) {
        if (b & 1) p ^= a;
        a = static_cast<uint8_t>((a << 1) ^ ((a & 0x80) ? 0x1b : 0));
        b >>= 1;
    }
    return p;
}

// Both tables come from one pass, so inv undoes sbox by construction. Zero has no inverse and
// keeps x = 0, giving sbox[0] = 0x63 and inv[0x63] = 0.
struct Tables {
    std::array<uint8_t, 256> sbox{}, inv{};
    Tables() {
        for (int i = 0; i < 256; ++i) {
            // The multiplicative inverse in GF(2^8), then the affine map.
            uint8_t x = 0;
            for (int j = 1; j < 256 && i; ++j)
                if (Mul(static_cast<uint8_t>(i), static_cast<uint8_t>(j)) == 1) x = static_cast<uint8_t>(j);
            uint8_t s = x;
            // XORs x with its left rotations by 1 to 4 bits. For i = 1, x is 1 and the result is
            // 0x1f; the constant 0x63 then makes it 0x7c.
            for (int k = 1; k <= 4; ++k) s ^= static_cast<uint8_t>((x << k) | (x >> (8 - k)));
            s ^= 0x63;
            sbox[static_cast<size_t>(i)] = s;
            inv[s] = static_cast<uint8_t>(i);
        }
    }
};

const Tables& T() {
    // Built on first use; later calls reuse the result of the costly inverse search.
    static const Tables t;
    return t;
}

// Row shifts of a 256-bit block.
constexpr int kShift[4] = {0, 1, 3, 4};

// Stretches the key to 120 words, 8 for each of the 15 round keys. Key bytes past 32 are ignored
// and a shorter key is filled with zeros, so no length is refused.
std::vector<std::array<uint8_t, 4>> ExpandKey(const std::string& key) {
    std::vector<std::array<uint8_t, 4>> w(static_cast<size_t>(Nb * (Nr + 1)));
    for (int i = 0; i < Nk; ++i)
        for (int j = 0; j < 4; ++j)
            w[static_cast<size_t>(i)][static_cast<size_t>(j)] =
                static_cast<uint8_t>(static_cast<size_t>(4 * i + j) < key.size() ? key[static_cast<size_t>(4 * i + j)] : 0);
    uint8_t rcon = 1;
    for (size_t i = Nk; i < w.size(); ++i) {
        std::array<uint8_t, 4> t = w[i - 1];
        // Every eighth word is rotated, substituted and mixed with the round constant; the word
        // halfway between is only substituted, an extra step that belongs to keys longer than 6
        // words.
        if (i % Nk == 0) {
            t = {T().sbox[t[1]], T().sbox[t[2]], T().sbox[t[3]], T().sbox[t[0]]};
            t[0] ^= rcon;
            rcon = Mul(rcon, 2);
        } else if (i % Nk == 4) {
            for (auto& b : t) b = T().sbox[b];
        }
        for (int j = 0; j < 4; ++j) w[i][static_cast<size_t>(j)] = w[i - Nk][static_cast<size_t>(j)] ^ t[static_cast<size_t>(j)];
    }
    return w;
}

// state[r + 4c] is row r of column c.
void AddRoundKey(Block& s, const std::vector<std::array<uint8_t, 4>>& w, int round) {
    for (int c = 0; c < Nb; ++c)
        for (int r = 0; r < 4; ++r) s[static_cast<size_t>(r + 4 * c)] ^= w[static_cast<size_t>(round * Nb + c)][static_cast<size_t>(r)];
}

// Forward, row 2 puts column 3 into column 0; inverse, it puts column 0 back into column 3. The
// row is collected in a buffer first because source and target columns overlap.
void ShiftRows(Block& s, bool inverse) {
    for (int r = 1; r < 4; ++r) {
        uint8_t row[Nb];
        for (int c = 0; c < Nb; ++c) {
            int from = inverse ? (c - kShift[r] + Nb) % Nb : (c + kShift[r]) % Nb;
            row[c] = s[static_cast<size_t>(r + 4 * from)];
        }
        for (int c = 0; c < Nb; ++c) s[static_cast<size_t>(r + 4 * c)] = row[c];
    }
}

// The inverse coefficients 14, 11, 13, 9 form the inverse of the matrix 2, 3, 1, 1 in this field.
// All four inputs are copied first, since each output needs every one of them.
void MixColumns(Block& s, bool inverse) {
    const uint8_t a = inverse ? 14 : 2, b = inverse ? 11 : 3, c1 = inverse ? 13 : 1, d = inverse ? 9 : 1;
    for (int c = 0; c < Nb; ++c) {
        uint8_t* col = &s[static_cast<size_t>(4 * c)];
        uint8_t x0 = col[0], x1 = col[1], x2 = col[2], x3 = col[3];
        col[0] = Mul(x0, a) ^ Mul(x1, b) ^ Mul(x2, c1) ^ Mul(x3, d);
        col[1] = Mul(x0, d) ^ Mul(x1, a) ^ Mul(x2, b) ^ Mul(x3, c1);
        col[2] = Mul(x0, c1) ^ Mul(x1, d) ^ Mul(x2, a) ^ Mul(x3, b);
        col[3] = Mul(x0, b) ^ Mul(x1, c1) ^ Mul(x2, d) ^ Mul(x3, a);
    }
}

void EncryptBlock(Block& s, const std::vector<std::array<uint8_t, 4>>& w) {
    AddRoundKey(s, w, 0);
    for (int round = 1; round <= Nr; ++round) {
        for (auto& x : s) x = T().sbox[x];
        ShiftRows(s, false);
        // The last round has no column mixing, and DecryptBlock skips it in the matching place;
        // both must change together.
        if (round != Nr) MixColumns(s, false);
        AddRoundKey(s, w, round);
    }
}

void DecryptBlock(Block& s, const std::vector<std::array<uint8_t, 4>>& w) {
    AddRoundKey(s, w, Nr);
    for (int round = Nr; round >= 1; --round) {
        ShiftRows(s, true);
        for (auto& x : s) x = T().inv[x];
        AddRoundKey(s, w, round - 1);
        if (round != 1) MixColumns(s, true);
    }
}

Block IvBlock(const std::string& iv) {
    Block b{};
    for (size_t i = 0; i < kBlock && i < iv.size(); ++i) b[i] = static_cast<uint8_t>(iv[i]);
    return b;
}

const char* const kB64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::vector<uint8_t> AES::EncryptBytes(const std::vector<uint8_t>& data, const std::string& key, const std::string& iv) {
    auto w = ExpandKey(key);
    std::vector<uint8_t> padded = data;
    // Always between 1 and 32: 5 bytes get 27 bytes of value 27, and a full 32 bytes get a whole
    // extra block. Decryption can thus always read the pad length from the last byte.
    uint8_t pad = static_cast<uint8_t>(kBlock - data.size() % kBlock);
    padded.insert(padded.end(), pad, pad);
    Block prev = IvBlock(iv);
    std::vector<uint8_t> out;
    for (size_t at = 0; at < padded.size(); at += kBlock) {
        Block s;
        // Chaining makes equal plain blocks encrypt differently; the first block uses the
        // initialisation vector.
        for (size_t i = 0; i < kBlock; ++i) s[i] = padded[at + i] ^ prev[i];
        EncryptBlock(s, w);
        out.insert(out.end(), s.begin(), s.end());
        prev = s;
    }
    return out;
}

std::optional<std::vector<uint8_t>> AES::DecryptBytes(const std::vector<uint8_t>& data, const std::string& key,
                                                      const std::string& iv) {
    if (data.empty() || data.size() % kBlock) return std::nullopt;
    auto w = ExpandKey(key);
    Block prev = IvBlock(iv);
    std::vector<uint8_t> out;
    for (size_t at = 0; at < data.size(); at += kBlock) {
        Block s, cipher;
        // DecryptBlock overwrites s, but the next block needs this one's cipher bytes for its XOR,
        // hence the second copy.
        for (size_t i = 0; i < kBlock; ++i) s[i] = cipher[i] = data[at + i];
        DecryptBlock(s, w);
        for (size_t i = 0; i < kBlock; ++i) out.push_back(s[i] ^ prev[i]);
        prev = cipher;
    }
    uint8_t pad = out.back();
    // The length is checked before it is used as an offset, and then every pad byte must agree. A
    // wrong key usually ends here.
    if (pad == 0 || pad > kBlock) return std::nullopt;
    for (size_t i = out.size() - pad; i < out.size(); ++i)
        if (out[i] != pad) return std::nullopt;
    out.resize(out.size() - pad);
    return out;
}

// Three bytes become four characters; missing bytes count as zero bits and show as '='. The single
// byte 0x4D gives "TQ==".
std::string AES::Base64(const std::vector<uint8_t>& bytes) {
    std::string out;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        uint32_t n = static_cast<uint32_t>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) n |= static_cast<uint32_t>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) n |= bytes[i + 2];
        out += kB64[(n >> 18) & 63];
        out += kB64[(n >> 12) & 63];
        out += i + 1 < bytes.size() ? kB64[(n >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? kB64[n & 63] : '=';
    }
    return out;
}

std::optional<std::vector<uint8_t>> AES::FromBase64(const std::string& text) {
    if (text.size() % 4) return std::nullopt;
    std::vector<uint8_t> out;
    for (size_t i = 0; i < text.size(); i += 4) {
        uint32_t n = 0;
        int pads = 0;
        for (size_t j = 0; j < 4; ++j) {
            char c = text[i + j];
            uint32_t v = 0;
            if (c == '=') {
                ++pads;
            } else {
                // The search is limited to 64 characters so that the terminating zero of the
                // alphabet cannot match. A letter after '=' is refused.
                const char* at = std::char_traits<char>::find(kB64, 64, c);
                if (!at || pads) return std::nullopt;
                v = static_cast<uint32_t>(at - kB64);
            }
            n = (n << 6) | v;
        }
        out.push_back(static_cast<uint8_t>(n >> 16));
        // Each '=' drops one byte: "TQ==" yields only 0x4D. Empty text yields no bytes, which
        // DecryptBytes then refuses.
        if (pads < 2) out.push_back(static_cast<uint8_t>(n >> 8));
        if (pads < 1) out.push_back(static_cast<uint8_t>(n));
    }
    return out;
}

std::string AES::encrypt(const std::string& clearText) {
    std::vector<uint8_t> bytes(clearText.begin(), clearText.end());
    // Base64 can contain '+', '/' and '=', which have meanings of their own in a URL, so escaping
    // comes last and decrypt undoes it first.
    return Platform::Http::EscapeURL(
        Base64(EncryptBytes(bytes, GameSettings::Text("cipher.key"), GameSettings::Text("cipher.iv"))));
}

std::optional<std::string> AES::decrypt(const std::string& encryptText) {
    auto raw = FromBase64(Platform::Http::UnEscapeURL(encryptText));
    if (!raw) return std::nullopt;
    auto clear = DecryptBytes(*raw, GameSettings::Text("cipher.key"), GameSettings::Text("cipher.iv"));
    if (!clear) return std::nullopt;
    return std::string(clear->begin(), clear->end());
}
