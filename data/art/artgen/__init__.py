"""Draws the game's pictures and synthesises its sounds from code."""
