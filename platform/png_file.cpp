#include "platform/png_file.h"

#include <zlib.h>

#include <array>
#include <bit>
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
  // Level 1 with the largest window and memory: on pictures of lines this
  // is several times as fast as the default level and only about half
  // again as large. `runsOnly` looks for repeats of the previous byte only
  // (Z_RLE): faster still, and on palette pictures of plots, which are
  // runs of one index, mostly smaller too; smoothed RGB pictures need the
  // full search.
  TImageData(TChunkWriter& chunks, bool runsOnly) : chunks_(chunks) {
    if (deflateInit2(&stream_, Z_BEST_SPEED, Z_DEFLATED, 15, 9, runsOnly ? Z_RLE : Z_DEFAULT_STRATEGY) != Z_OK)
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

// Where the run of `colour` that goes on at `x` ends: the first place
// after it with another pixel, or `width`. Eight pixels at a time, which
// the compiler turns into vector compares: pictures of plots are long runs
// of their background.
std::size_t RunEnd(const uint32_t* row, std::size_t x, std::size_t width, uint32_t colour) {
  for (; x + 8 <= width; x += 8) {
    uint32_t differs = 0;
    for (std::size_t k = 0; k < 8; ++k) differs |= row[x + k] ^ colour;
    if (differs != 0) break;
  }
  while (x < width && row[x] == colour) ++x;
  return x;
}

// The picture's colours and, while they stay few, its rows as runs of one
// palette index: the second pass then builds the rows from the runs
// instead of reading tens of megabytes of pixels again.
struct TPaletteScan {
  struct TRun {
    uint32_t End;  // the first column after the run
    uint8_t Index;
  };
  TPalette Palette;
  std::vector<TRun> Runs;  // row after row; a row's last run ends at the width
  bool RunsComplete = true;
};

// True when the picture has at most 256 colours, which are then in the
// scan's palette.
bool ScanPalette(const TPixelRows& picture, TPaletteScan& scan) {
  const std::size_t width = static_cast<std::size_t>(picture.Width);
  // A picture of more runs than this is drawn too finely for the runs to
  // save anything.
  const std::size_t maxRuns = width * static_cast<std::size_t>(picture.Height) / 16;
  for (int32_t y = 0; y < picture.Height; ++y) {
    const uint32_t* row = picture.Row(y);
    // Only a change of colour needs a look into the palette.
    for (std::size_t x = 0; x < width;) {
      const int index = scan.Palette.IndexOf(row[x] & kRgbMask);
      if (index < 0) return false;
      x = RunEnd(row, x, width, row[x]);
      if (!scan.RunsComplete) continue;
      if (scan.Runs.size() == maxRuns) {
        scan.RunsComplete = false;
        scan.Runs = {};
        continue;
      }
      scan.Runs.push_back({static_cast<uint32_t>(x), static_cast<uint8_t>(index)});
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

// Packs palette indices of `kDepth` bits each into bytes, the leftmost
// pixel in the highest bits. `indices` holds zeros up to the next multiple
// of 8 beyond `width`.
template <int kDepth>
void PackIndices(const std::vector<uint8_t>& indices, std::size_t width, uint8_t* out) {
  constexpr std::size_t kPerByte = 8 / kDepth;
  if constexpr (std::endian::native == std::endian::little) {
    // The indices of one byte, read as one little-endian number, are moved
    // into their places by one multiplication: each factor bit puts one
    // index where it belongs in the top byte, and no two products overlap
    // there while every index is below 2^kDepth.
    for (std::size_t x = 0; x < width; x += kPerByte) {
      if constexpr (kDepth == 1) {
        uint64_t v;
        std::memcpy(&v, indices.data() + x, sizeof v);
        *out++ = static_cast<uint8_t>((v * 0x8040201008040201u) >> 56);
      } else if constexpr (kDepth == 2) {
        uint32_t v;
        std::memcpy(&v, indices.data() + x, sizeof v);
        *out++ = static_cast<uint8_t>((v * 0x40100401u) >> 24);
      } else {
        uint16_t v;
        std::memcpy(&v, indices.data() + x, sizeof v);
        *out++ = static_cast<uint8_t>((uint32_t{v} * 0x1001u) >> 8);
      }
    }
  } else {
    for (std::size_t x = 0; x < width; x += kPerByte) {
      unsigned packed = 0;
      for (std::size_t k = 0; k < kPerByte; ++k) packed = (packed << kDepth) | indices[x + k];
      *out++ = static_cast<uint8_t>(packed);
    }
  }
}

void WritePaletteRows(TChunkWriter& chunks, const TPixelRows& picture, TPaletteScan& scan) {
  TPalette& palette = scan.Palette;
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
  // Zeros beyond the last pixel fill the last byte of a packed row.
  std::vector<uint8_t> indices(width + 8, 0);
  std::vector<uint8_t> row(1 + (width * static_cast<std::size_t>(depth) + 7) / 8);
  row[0] = kFilterNone;
  TImageData data(chunks, true);
  auto run = scan.Runs.cbegin();
  for (int32_t y = 0; y < picture.Height; ++y) {
    if (scan.RunsComplete) {
      for (std::size_t x = 0; x < width; ++run) {
        std::memset(indices.data() + x, run->Index, run->End - x);
        x = run->End;
      }
    } else {
      const uint32_t* pixels = picture.Row(y);
      for (std::size_t x = 0; x < width;) {
        const std::size_t end = RunEnd(pixels, x, width, pixels[x]);
        std::memset(indices.data() + x, palette.IndexOf(pixels[x] & kRgbMask), end - x);
        x = end;
      }
    }
    switch (depth) {
      case 1: PackIndices<1>(indices, width, row.data() + 1); break;
      case 2: PackIndices<2>(indices, width, row.data() + 1); break;
      case 4: PackIndices<4>(indices, width, row.data() + 1); break;
      default: std::memcpy(row.data() + 1, indices.data(), width); break;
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
  TImageData data(chunks, false);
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
  TPaletteScan scan;
  if (ScanPalette(picture, scan))
    WritePaletteRows(chunks, picture, scan);
  else
    WriteRgbRows(chunks, picture);
  chunks.Data(0);
  chunks.Send("IEND", 0);
}

void WriteEncodedFile(const std::string& path, const std::function<void(const TByteSink&)>& encode) {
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
    encode([&](std::span<const uint8_t> bytes) {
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

void WritePngFile(const TPixelRows& picture, const std::string& path) {
  WriteEncodedFile(path, [&](const TByteSink& sink) { EncodePng(picture, sink); });
}

}  // namespace nyplot
