"""The round buttons at the edge of the main menu: a brass ring around a symbol on soot."""

from pixelart import Canvas, circle, pixel_map, rect, sprite
from pixelart.palette import GOLD

SYMBOLS = {
    # a speech bubble
    "chat": "..wwwwwww.. .wwwwwwwww. .wwkwkwkww. .wwwwwwwww. ..wwwwwww.. ....ww..... ...w.......",
    # a feather
    "microblog": "........ww .......www. ......www.. .....www... ....www.... ...ww..... ..w....... .w........",
    # a screen with a play mark
    "video": "wwwwwwwwww wk.kkkkkkw wkkwkkkkkw wkkwwkkkkw wkkwwwkkkw wkkwwkkkkw wkkwkkkkkw wwwwwwwwww",
    # a puzzle piece
    "mods": "...ww..... .wwwwwww.. .wwwwwwww. wwwwwwwww. wwwwwwww.. .wwwwwwww. .wwwwwww.. ...ww.....",
}


def round_button(symbol, rim):
    canvas = Canvas(22)
    canvas.ball(circle(10.5, 10.5, 10), rim)
    canvas.fill(circle(10.5, 10.5, 8), "K")
    canvas.fill(circle(10.5, 11, 7.5) & rect(0, 12, 22, 10), "k")
    picture = pixel_map(SYMBOLS[symbol])
    return canvas.centre(picture).outline()


@sprite("ui")
def round_buttons():
    for symbol in SYMBOLS:
        yield f"ui_round_{symbol}", round_button(symbol, "bBtTp")
        yield f"ui_round_{symbol}_hover", round_button(symbol, GOLD)
    yield "ui_round_attention", Canvas(7).ball(circle(3, 3, 3), "mrRSw").outline()
