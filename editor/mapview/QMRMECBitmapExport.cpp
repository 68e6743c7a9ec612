#include "editor/mapview/QMRMECBitmapExport.h"

#include <cstring>

namespace {
const uint32_t kPixelOffset = 58;  // headers and one empty colour entry

void Put16(std::vector<uint8_t>& out, size_t at, uint32_t v) {
    out[at] = static_cast<uint8_t>(v), out[at + 1] = static_cast<uint8_t>(v >> 8);
}
void Put32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
    Put16(out, at, v & 0xFFFF);
    Put16(out, at + 2, v >> 16);
}
}  // namespace

QMRMECExportSize BitmapExportSize(int zoom, int columns, int rows) {
    const int b = zoom == 2 ? 48 : zoom == 0 ? 16 : 32;
    QMRMECExportSize s;
    s.width = b * columns + b / 2;
    s.height = (b * rows * 3) / 4 + b / 4;
    s.stride = ((s.width * 16 + 31) / 32) * 4;
    return s;
}

std::vector<uint8_t> MakeBitmapFile(const QMRMECExportSize& size, const uint8_t* rows) {
    const uint32_t image = size.ImageBytes();
    std::vector<uint8_t> out(kPixelOffset + image, 0);
    out[0] = 'B', out[1] = 'M';
    Put32(out, 2, kPixelOffset + image);
    Put32(out, 10, kPixelOffset);
    Put32(out, 14, 40);
    Put32(out, 18, static_cast<uint32_t>(size.width));
    Put32(out, 22, static_cast<uint32_t>(size.height));
    Put16(out, 26, 1);
    Put16(out, 28, 16);
    Put32(out, 34, image);
    if (rows && image) std::memcpy(out.data() + kPixelOffset, rows, image);
    return out;
}
