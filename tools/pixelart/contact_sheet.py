"""Lays sprites out side by side with their names, to be looked at."""

from PIL import Image, ImageDraw

_WIDTH = 1800
_GAP = 8
_LETTER_WIDTH = 6
_CAPTION_HEIGHT = 12
_BACKGROUND = (88, 92, 84, 255)


def contact_sheet(sprites, zoom):
    """`sprites` maps names to canvases."""
    places = []
    left = top = bottom = _GAP
    for name, canvas in sprites.items():
        width = max(canvas.width * zoom, len(name) * _LETTER_WIDTH)
        if left + width > _WIDTH and left > _GAP:
            left, top = _GAP, bottom
        places.append((name, canvas, left, top))
        left += width + _GAP
        bottom = max(bottom, top + _CAPTION_HEIGHT + canvas.height * zoom + _GAP)

    sheet = Image.new("RGBA", (_WIDTH, bottom), _BACKGROUND)
    for name, canvas, left, top in places:
        ImageDraw.Draw(sheet).text((left, top), name)
        sheet.alpha_composite(canvas.enlarged(zoom).image(), (left, top + _CAPTION_HEIGHT))
    return sheet
