"""The pictures of every background set."""

from places import PLACES


def pictures():
    for name, paint in PLACES.items():
        for layer in paint().layers:
            yield f'{name}_{layer.name}', layer.picture()
