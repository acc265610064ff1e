#pragma once

#include <QFont>
#include <string>

// The description a grid font is registered with: the numbers of a logical font and its face
// name. Two registrations name the same font when every number and the face are equal.
struct CUGLogFont {
    int height = 0; // pixels; negative gives the character height, positive the cell height
    int width = 0;
    int escapement = 0;
    int orientation = 0;
    int weight = 0; // 0 the default weight, else 100 (thin) .. 900 (heavy), 400 normal
    int italic = 0;
    int underline = 0;
    int strikeOut = 0;
    int charSet = 0;
    int outPrecision = 0;
    int clipPrecision = 0;
    int quality = 0;
    int pitchAndFamily = 0;
    std::string faceName;

    bool operator==(const CUGLogFont&) const = default;

    QFont ToQFont() const;
};
