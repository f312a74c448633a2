"""How the pictures of every background set are put together."""

from places import PLACES


def documents():
    for name, paint in PLACES.items():
        place = paint()
        yield name, {'sky': place.sky, 'layers': [layer.preset(name) for layer in place.layers]}
