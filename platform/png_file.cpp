#include "platform/png_file.h"

#include <zlib.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/device_file.h"
#include "platform/exceptions.h"

namespace nyplot {
namespace {

constexpr std::array<uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::size_t kPaletteSize = 256;
constexpr uint8_t kColourTypeRgb = 2;
constexpr uint8_t kColourTypePalette = 3;
constexpr uint8_t kFilterNone = 0;
// Compressed data goes out in chunks of this size: large enough that the
// chunk frames cost nothing, small enough to stay in the cache.
constexpr std::size_t kIdatBytes = 128 * 1024;
constexpr uint32_t kRgbMask = 0xFFFFFF;

void PutBigEndian(uint8_t* out, uint32_t value) {
  out[0] = static_cast<uint8_t>(value >> 24);
  out[1] = static_cast<uint8_t>(value >> 16);
  out[2] = static_cast<uint8_t>(value >> 8);
  out[3] = static_cast<uint8_t>(value);
}

// Frames chunk data with its length, type and CRC and hands each chunk to
// the sink in one piece.
class TChunkWriter {
 public:
  explicit TChunkWriter(const TByteSink& sink) : sink_(sink) {}

  // A buffer whose first `size` bytes become the next chunk's data.
  uint8_t* Data(std::size_t size) {
    buffer_.resize(kFrontBytes + size + kCrcBytes);
    return buffer_.data() + kFrontBytes;
  }

  // Sends the first `size` bytes of Data() as a chunk of `type`.
  void Send(const char (&type)[5], std::size_t size) {
    PutBigEndian(buffer_.data(), static_cast<uint32_t>(size));
    std::memcpy(buffer_.data() + 4, type, 4);
    const uLong crc = crc32_z(crc32_z(0, nullptr, 0), buffer_.data() + 4, 4 + size);
    PutBigEndian(buffer_.data() + kFrontBytes + size, static_cast<uint32_t>(crc));
    sink_(std::span<const uint8_t>(buffer_.data(), kFrontBytes + size + kCrcBytes));
  }

 private:
  static constexpr std::size_t kFrontBytes = 8;  // length and type
  static constexpr std::size_t kCrcBytes = 4;
  const TByteSink& sink_;
  std::vector<uint8_t> buffer_;
};

// The compressed image data: rows go in, IDAT chunks come out.
class TImageData {
 public:
  explicit TImageData(TChunkWriter& chunks) : chunks_(chunks) {
    // Level 1 with the largest window and memory: on pictures of lines
    // this is several times as fast as the default level and only about
    // half again as large.
    if (deflateInit2(&stream_, Z_BEST_SPEED, Z_DEFLATED, 15, 9, Z_DEFAULT_STRATEGY) != Z_OK)
      throw EInOutError("Cannot encode the PNG picture: zlib did not start");
    StartChunk();
  }
  ~TImageData() { deflateEnd(&stream_); }
  TImageData(const TImageData&) = delete;
  TImageData& operator=(const TImageData&) = delete;

  void AddRow(const std::vector<uint8_t>& row) { Deflate(row.data(), row.size(), Z_NO_FLUSH); }

  void Finish() {
    Deflate(nullptr, 0, Z_FINISH);
    if (Pending() > 0) chunks_.Send("IDAT", Pending());
  }

 private:
  std::size_t Pending() const { return kIdatBytes - stream_.avail_out; }

  void StartChunk() {
    stream_.next_out = chunks_.Data(kIdatBytes);
    stream_.avail_out = static_cast<uInt>(kIdatBytes);
  }

  void Deflate(const uint8_t* data, std::size_t size, int flush) {
    stream_.next_in = const_cast<Bytef*>(data);  // zlib's interface; it only reads
    stream_.avail_in = static_cast<uInt>(size);
    for (;;) {
      if (stream_.avail_out == 0) {
        chunks_.Send("IDAT", kIdatBytes);
        StartChunk();
      }
      const int result = deflate(&stream_, flush);
      if (result == Z_STREAM_ERROR) throw EInOutError("Cannot encode the PNG picture: zlib failed");
      if (flush == Z_FINISH ? result == Z_STREAM_END : stream_.avail_in == 0 && stream_.avail_out != 0) return;
    }
  }

  TChunkWriter& chunks_;
  z_stream stream_{};
};

// The colours of a picture in the order they first appear, as long as a
// palette can hold them.
class TPalette {
 public:
  // The colour's palette index, adding it when it is new; -1 when the
  // palette is full.
  int IndexOf(uint32_t rgb) {
    const uint32_t key = rgb | kUsed;
    std::size_t slot = (rgb * 2654435761u) >> (32 - kSlotBits);
    while (keys_[slot] != 0) {
      if (keys_[slot] == key) return indices_[slot];
      slot = (slot + 1) & (kSlots - 1);
    }
    if (colours_.size() == kPaletteSize) return -1;
    keys_[slot] = key;
    indices_[slot] = static_cast<uint8_t>(colours_.size());
    colours_.push_back(rgb);
    return indices_[slot];
  }

  const std::vector<uint32_t>& Colours() const { return colours_; }

  // Bits per pixel that hold every index.
  int Depth() const {
    const std::size_t n = colours_.size();
    return n > 16 ? 8 : n > 4 ? 4 : n > 2 ? 2 : 1;
  }

 private:
  static constexpr int kSlotBits = 10;  // four times the palette: short probes
  static constexpr std::size_t kSlots = std::size_t{1} << kSlotBits;
  static constexpr uint32_t kUsed = 0x1000000;  // tells black from an empty slot

  std::array<uint32_t, kSlots> keys_{};
  std::array<uint8_t, kSlots> indices_{};
  std::vector<uint32_t> colours_;
};

// True when the picture has at most 256 colours, which are then in `palette`.
bool CollectPalette(const TPixelRows& picture, TPalette& palette) {
  // Pictures of plots are long runs of one colour: only a change of colour
  // needs a look into the palette.
  uint32_t last = picture.Row(0)[0];
  if (palette.IndexOf(last & kRgbMask) < 0) return false;
  for (int32_t y = 0; y < picture.Height; ++y) {
    const uint32_t* row = picture.Row(y);
    for (int32_t x = 0; x < picture.Width; ++x) {
      if (row[x] == last) continue;
      last = row[x];
      if (palette.IndexOf(last & kRgbMask) < 0) return false;
    }
  }
  return true;
}

void WriteHeader(TChunkWriter& chunks, const TPixelRows& picture, uint8_t depth, uint8_t colourType) {
  uint8_t* header = chunks.Data(13);
  PutBigEndian(header, static_cast<uint32_t>(picture.Width));
  PutBigEndian(header + 4, static_cast<uint32_t>(picture.Height));
  header[8] = depth;
  header[9] = colourType;
  header[10] = 0;  // deflate
  header[11] = 0;  // adaptive filtering with five filter types (we use "none")
  header[12] = 0;  // not interlaced
  chunks.Send("IHDR", 13);
}

void WritePaletteRows(TChunkWriter& chunks, const TPixelRows& picture, TPalette& palette) {
  const int depth = palette.Depth();
  WriteHeader(chunks, picture, static_cast<uint8_t>(depth), kColourTypePalette);
  const std::vector<uint32_t>& colours = palette.Colours();
  uint8_t* entries = chunks.Data(colours.size() * 3);
  for (std::size_t i = 0; i < colours.size(); ++i) {
    entries[3 * i] = static_cast<uint8_t>(colours[i] >> 16);
    entries[3 * i + 1] = static_cast<uint8_t>(colours[i] >> 8);
    entries[3 * i + 2] = static_cast<uint8_t>(colours[i]);
  }
  chunks.Send("PLTE", colours.size() * 3);

  const std::size_t width = static_cast<std::size_t>(picture.Width);
  const int perByte = 8 / depth;
  // Zeros beyond the last pixel fill the last byte of a packed row.
  std::vector<uint8_t> indices(width + 8, 0);
  std::vector<uint8_t> row(1 + (width * static_cast<std::size_t>(depth) + 7) / 8);
  row[0] = kFilterNone;
  TImageData data(chunks);
  for (int32_t y = 0; y < picture.Height; ++y) {
    const uint32_t* pixels = picture.Row(y);
    uint32_t last = pixels[0];
    uint8_t index = static_cast<uint8_t>(palette.IndexOf(last & kRgbMask));
    for (std::size_t x = 0; x < width; ++x) {
      if (pixels[x] != last) {
        last = pixels[x];
        index = static_cast<uint8_t>(palette.IndexOf(last & kRgbMask));
      }
      indices[x] = index;
    }
    if (depth == 8) {
      std::memcpy(row.data() + 1, indices.data(), width);
    } else {
      // The leftmost pixel in the highest bits.
      uint8_t* out = row.data() + 1;
      for (std::size_t x = 0; x < width; x += static_cast<std::size_t>(perByte)) {
        unsigned packed = 0;
        for (int k = 0; k < perByte; ++k) packed = (packed << depth) | indices[x + static_cast<std::size_t>(k)];
        *out++ = static_cast<uint8_t>(packed);
      }
    }
    data.AddRow(row);
  }
  data.Finish();
}

void WriteRgbRows(TChunkWriter& chunks, const TPixelRows& picture) {
  WriteHeader(chunks, picture, 8, kColourTypeRgb);
  const std::size_t width = static_cast<std::size_t>(picture.Width);
  std::vector<uint8_t> row(1 + 3 * width);
  row[0] = kFilterNone;
  TImageData data(chunks);
  for (int32_t y = 0; y < picture.Height; ++y) {
    const uint32_t* pixels = picture.Row(y);
    uint8_t* out = row.data() + 1;
    for (std::size_t x = 0; x < width; ++x, out += 3) {
      out[0] = static_cast<uint8_t>(pixels[x] >> 16);
      out[1] = static_cast<uint8_t>(pixels[x] >> 8);
      out[2] = static_cast<uint8_t>(pixels[x]);
    }
    data.AddRow(row);
  }
  data.Finish();
}

}  // namespace

void EncodePng(const TPixelRows& picture, const TByteSink& sink) {
  if (picture.Width <= 0 || picture.Height <= 0 || !picture.Bits)
    throw EInOutError("Cannot encode an empty picture as PNG");
  sink(kSignature);
  TChunkWriter chunks(sink);
  TPalette palette;
  if (CollectPalette(picture, palette))
    WritePaletteRows(chunks, picture, palette);
  else
    WriteRgbRows(chunks, picture);
  chunks.Data(0);
  chunks.Send("IEND", 0);
}

void WritePngFile(const TPixelRows& picture, const std::string& path) {
  TDeviceFile file;
  if (const int error = file.Open(path, TDeviceAccess::WriteCreate))
    throw EInOutError("Cannot write " + path + ": " + SystemErrorText(error));
  // A file that could not be finished is removed; a device or pipe has no
  // half-written state to clean up.
  const bool regular = file.IsRegularFile();
  auto discard = [&] {
    if (regular) std::remove(path.c_str());
  };
  try {
    EncodePng(picture, [&](std::span<const uint8_t> bytes) {
      if (const int error = file.Write(bytes.data(), bytes.size()))
        throw EInOutError("Cannot write " + path + ": " + SystemErrorText(error));
    });
  } catch (const Exception&) {
    (void)file.Close();
    discard();
    throw;
  }
  if (const int error = file.Close()) {
    discard();
    throw EInOutError("Cannot write " + path + ": " + SystemErrorText(error));
  }
}

}  // namespace nyplot
