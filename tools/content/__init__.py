"""The content build: reads the sources in content/, checks them and makes the two documents that the game loads."""
