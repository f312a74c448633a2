"""The asset build: pipeline and pictures are shared, every other module builds one kind of asset."""
