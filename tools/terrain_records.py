#!/usr/bin/python3
"""Writes the tile records of the game's terrains: a ground mesh for each tile and the tufts of grass on it.

Each terrain is a grid of tiles of MESH_SIZE x MESH_SIZE ground cells. The records are what the running game streams
in and out with its chunks; the same seed always gives the same meadow.
"""

import random
from pathlib import Path

CONTENT = Path(__file__).resolve().parent.parent / "content"
CELL = (0.96, 1.2)  # world size of one ground cell along x and z
MESH_SIZE = 5
TUFT = (0.36, 0.4)  # an 18 x 12 pixel tuft, upright under the game's camera
Y_OFFSET = -0.005

MEADOWS = {
    # The meadow south of the yard, between the lamps and the woods.
    "yard_meadow": {"origin": (-9.6, -7.8), "tiles": (4, 1), "tufts_per_tile": 44, "seed": 25},
}


def tuft_shapes(rng, count):
    width, depth = CELL[0] * MESH_SIZE, CELL[1] * MESH_SIZE
    shapes = []
    for _ in range(count):
        x = round(rng.uniform(-width / 2, width / 2), 2)
        z = round(rng.uniform(-depth / 2, depth / 2), 2)
        shapes.append(f"{{kind: Quad, size: [{TUFT[0]}, {TUFT[1]}, 0], center: [{x}, {TUFT[1] / 2}, {z}]}}")
    return shapes


def record(rng, column, row, spec):
    width, depth = CELL[0] * MESH_SIZE, CELL[1] * MESH_SIZE
    x = round(spec["origin"][0] + (column + 0.5) * width, 3)
    z = round(spec["origin"][1] + (row + 0.5) * depth, 3)
    tufts = ",\n              ".join(tuft_shapes(rng, spec["tufts_per_tile"]))
    return (
        f"    - mesh: {{shapes: [{{kind: Ground, size: [{width:g}, 0, {depth:g}], tile: [{CELL[0]}, 0, {CELL[1]}]}}]}}\n"
        f"      localPosition: [{x}, {Y_OFFSET}, {z}]\n"
        f"      center: [0, 0, 0]\n"
        f"      bounds: {{center: [0, 0, 0], extents: [{width / 2:g}, 0, {depth / 2:g}]}}\n"
        f"      hasGrass: true\n"
        f"      deformingGrassData:\n"
        f"        mesh:\n"
        f"          shapes: [{tufts}]\n"
    )


def write_meadow(name, spec):
    rng = random.Random(spec["seed"])
    columns, rows = spec["tiles"]
    records = "".join(record(rng, column, row, spec) for row in range(rows) for column in range(columns))
    text = (
        f"# Written by tools/terrain_records.py: do not edit by hand.\n"
        f"MireTerrain:\n"
        f"  meshSize: {MESH_SIZE}\n"
        f"  meshTileSize: [{CELL[0]}, {CELL[1]}]\n"
        f"  material: terrain_ground\n"
        f"  meshesData:\n{records}"
    )
    (CONTENT / "templates" / "terrain" / f"{name}.yaml").write_text(text)


if __name__ == "__main__":
    for meadow_name, meadow_spec in MEADOWS.items():
        write_meadow(meadow_name, meadow_spec)
