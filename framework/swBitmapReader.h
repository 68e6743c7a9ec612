// Reading the packed DIB of a BMP picture from a file or from memory. Every size the
// picture states is checked against the bytes that are really there.
#pragma once
#include "framework/swBitmap.h"

// Where a picture is read from.
class swCDibSource {
public:
    virtual ~swCDibSource() = default;
    virtual int Read(void* buffer, int count) = 0;  // fewer at the end
    virtual long long Position() = 0;
    virtual void SeekTo(long long position) = 0;
    virtual long long End() = 0;
};

// The info header, colour table and pixel rows from the source's position; pixel rows
// start at pixelStart when it is not negative, else right behind the colour table.
// Empty for a header of another size or rows stored top row first; throws swCBitmapError
// for a short or lying picture.
swCPackedDib swReadDibBody(swCDibSource& source, long long pixelStart);
