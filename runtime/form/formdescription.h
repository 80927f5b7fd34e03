// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <span>

// A window described as data, the way its control table reads: every position and size in
// twips from the top-left corner of the client area, colours as red, green and blue from 0
// to 255, fonts by family, size in points and weight. buildForm() turns one into widgets.
namespace runtime {

// 1440 twips to the inch and 96 device-independent pixels to the inch.
constexpr int kTwipsPerPixel = 15;

constexpr int pixelsFromTwips(int twips)
{
    return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

// Font sizes go into the same device-independent pixels as the geometry (21.75 pt is 29 px),
// so that a desktop's font dpi setting cannot make a caption outgrow its button, and a
// high-density screen scales text and controls together.
constexpr int pixelsFromPoints(double points)
{
    return static_cast<int>(points * 96.0 / 72.0 + 0.5);
}

struct Rgb {
    int red;
    int green;
    int blue;

    friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct FontDescription {
    const char* family; // as the design names it; substitutes are found by formFont()
    double points;
    bool bold = false;
};

enum class ControlKind {
    TextBox, // a one-line box the user types into
    CommandButton, // a push button drawn in its background colour
    PictureBox, // a picture shown unscaled from its top-left corner in a sunken border
    Label, // static text that wraps within the label and never takes the focus
};

struct ControlDescription {
    const char* name;
    ControlKind kind;
    int left;
    int top;
    int width;
    int height;
    const char* text = ""; // a button's caption or a label's text
    const char* tooltip = ""; // also what a screen reader reads as the description
    const char* accessibleName = ""; // for a box, the quantity it holds; for a picture, what it shows
    std::optional<Rgb> background = std::nullopt;
    std::optional<Rgb> foreground = std::nullopt;
    std::optional<FontDescription> font = std::nullopt;
    // A picture box's picture: a resource path without extension, under which lie
    // <path>.image and <path>@2x.image for pixel ratios 1 and 2 (see readDrawnImage), and
    // <path>.svg for any other.
    const char* picture = "";
};

struct FormDescription {
    const char* name;
    const char* caption;
    Rgb background;
    int clientWidth;
    int clientHeight;
    // A resource path without extension, under which lie <path>.image and <path>@2x.image,
    // the window icon and the same with each pixel doubled (see readDrawnImage).
    const char* icon;
    // Over the bare background the pointer is the icon shape (a small square in a square);
    // over the controls it stays theirs.
    bool iconPointer = false;
    std::span<const ControlDescription> controls; // in tab order
};

} // namespace runtime
