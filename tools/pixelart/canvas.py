"""The canvas: palette colours on a grid, with brushes that do the shading."""

import numpy as np
from PIL import Image

from .palette import CLEAR, DARKER, GREYED, INK, LIGHTER, SHADOW, rgba
from .shapes import EVERYWHERE, Shape, noise


def _shifted(mask, right, down):
    margin = max(abs(right), abs(down))
    height, width = mask.shape
    return np.pad(mask, margin)[margin - down : margin - down + height, margin - right : margin - right + width]


def _grown(mask):
    return mask | _shifted(mask, 1, 0) | _shifted(mask, -1, 0) | _shifted(mask, 0, 1) | _shifted(mask, 0, -1)


def _position_in_run(mask):
    """For each pixel, where it lies in its horizontal run: -1 at the left end, 1 at the right."""

    def length_so_far(rows):
        total = np.cumsum(rows, axis=1)
        return total - np.maximum.accumulate(np.where(rows, 0, total), axis=1)

    before, after = length_so_far(mask), length_so_far(mask[:, ::-1])[:, ::-1]
    return (before - after) / np.maximum(before + after - 1, 1)


class Canvas:
    """Every brush paints in place and returns the canvas. Shading brushes take a ramp of five colours."""

    def __init__(self, width, height=None, colour=CLEAR):
        self.width, self.height = width, height or width
        self.pixels = np.full((self.height, self.width), colour)
        self.y, self.x = np.mgrid[: self.height, : self.width] + 0.5

    @classmethod
    def of(cls, pixels):
        canvas = cls(pixels.shape[1], pixels.shape[0])
        canvas.pixels = pixels.copy()
        return canvas

    def mask(self, shape):
        return shape.contains(self.x, self.y)

    def painted(self):
        return (self.pixels != CLEAR) & (self.pixels != SHADOW)

    def silhouette(self):
        """What is painted now, as a shape."""
        mask = np.pad(self.painted(), 1)

        def contains(x, y):
            return mask[np.clip(y + 1, 0, self.height + 1).astype(int), np.clip(x + 1, 0, self.width + 1).astype(int)]

        return Shape(contains)

    def fill(self, shape, colour):
        self.pixels[self.mask(shape)] = colour
        return self

    def mark(self, shape, colour):
        """Like fill, but only over what is already painted."""
        self.pixels[self.mask(shape) & self.painted()] = colour
        return self

    def flat(self, shape, ramp, grain=0):
        """A flat face with a lit upper left edge and a shaded lower right one."""
        mask = self.mask(shape)
        lit = ~_shifted(mask, 0, 1) | ~_shifted(mask, 1, 0)
        shaded = ~_shifted(mask, 0, -1) | ~_shifted(mask, -1, 0)
        corner = ~_shifted(mask, 0, 1) & ~_shifted(mask, 1, 0) & ~_shifted(mask, 1, -1) & ~_shifted(mask, -1, 1)
        return self.shade(mask, ramp, 2.0 + lit - shaded + (corner & ~shaded), grain)

    def ball(self, shape, ramp, grain=0):
        """A rounded body."""
        mask = self.mask(shape)
        across, down = _position_in_run(mask), _position_in_run(mask.T).T
        return self.shade(mask, ramp, 3.85 - 1.9 * np.hypot(across + 0.42, down + 0.5), grain)

    def column(self, shape, ramp, grain=0):
        """An upright cylinder."""
        mask = self.mask(shape)
        return self.shade(mask, ramp, 3.15 - 1.75 * np.abs(_position_in_run(mask) + 0.5), grain)

    def shade(self, mask, ramp, level, grain=0):
        """Paints the ramp's colour at each pixel's level, and a contact shadow on what lies beneath."""
        self._swap(DARKER, (_shifted(mask, 1, 0) | _shifted(mask, 0, 1)) & ~mask)
        level = level + (noise(self.x / 2, self.y, 7) - 0.5) * 2 * grain
        steps = np.clip(np.floor(level + 0.5), 0, len(ramp) - 1).astype(int)
        self.pixels[mask] = np.array(list(ramp))[steps][mask]
        return self

    def darken(self, shape=EVERYWHERE):
        return self._swap(DARKER, self.mask(shape))

    def lighten(self, shape=EVERYWHERE):
        return self._swap(LIGHTER, self.mask(shape))

    def _swap(self, table, mask):
        before = self.pixels[mask]
        after = before.copy()
        for colour in np.unique(before):
            after[before == colour] = table.get(colour, colour)
        self.pixels[mask] = after
        return self

    def outline(self, colour=INK):
        """Draws around everything painted; leave a pixel free at the canvas's edges for it."""
        painted = self.painted()
        self.pixels[_grown(painted) & ~painted] = colour
        return self

    def paste(self, other, left=0, top=0):
        rows, columns = np.nonzero(other.pixels != CLEAR)
        colours = other.pixels[rows, columns]
        rows, columns = rows + int(top), columns + int(left)
        inside = (rows >= 0) & (rows < self.height) & (columns >= 0) & (columns < self.width)
        rows, columns, colours = rows[inside], columns[inside], colours[inside]
        veiled = np.zeros(self.pixels.shape, bool)
        veiled[rows, columns] = colours == SHADOW
        veiled &= self.painted()
        opaque = ~veiled[rows, columns]
        self.pixels[rows[opaque], columns[opaque]] = colours[opaque]
        return self._swap(DARKER, veiled)

    def centre(self, other):
        return self.paste(other, (self.width - other.width) // 2, (self.height - other.height) // 2)

    def stand(self, other, x, y):
        """Pastes with the middle of the other's bottom edge at (x, y)."""
        return self.paste(other, x - other.width // 2, y - other.height)

    # The rest return new canvases.

    def copy(self):
        return Canvas.of(self.pixels)

    def recoloured(self, old, new):
        return self.copy()._swap(dict(zip(old, new)), self.painted())

    def greyed(self):
        return self.copy()._swap(GREYED, self.painted())

    def mirrored(self):
        return Canvas.of(self.pixels[:, ::-1])

    def flipped(self):
        return Canvas.of(self.pixels[::-1])

    def turned(self, quarter_turns):
        """Turned clockwise."""
        return Canvas.of(np.rot90(self.pixels, -quarter_turns))

    def padded(self, margin=1):
        return Canvas.of(np.pad(self.pixels, margin, constant_values=CLEAR))

    def cropped(self, left, top, width, height):
        return Canvas(width, height).paste(self, -left, -top)

    def trimmed(self):
        rows, columns = np.nonzero(self.pixels != CLEAR)
        return Canvas.of(self.pixels[rows.min() : rows.max() + 1, columns.min() : columns.max() + 1])

    def enlarged(self, factor):
        return Canvas.of(self.pixels.repeat(factor, axis=0).repeat(factor, axis=1))

    def image(self):
        colours, indices = np.unique(self.pixels, return_inverse=True)
        table = np.array([rgba(colour) for colour in colours], np.uint8)
        return Image.fromarray(table[indices].reshape(self.height, self.width, 4))


def pixel_map(text):
    """A canvas from rows of palette characters, separated by spaces or line breaks. A dot is clear."""
    rows = text.split()
    width = max(map(len, rows))
    return Canvas.of(np.array([list(row.ljust(width, CLEAR)) for row in rows]))
